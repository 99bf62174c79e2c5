/*
 * Turns a tile id into the rectangle of its picture within the tileset image. init keeps the
 * description and fetches the texture; textureRectForGid then finds the grid cell, asking
 * columnCount how many tiles make up a row.
 */
#include "engine/tmx/TMXTileset.h"

#include <limits>

#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"

namespace eng {

TMXTileset* TMXTileset::create(const Description& description) {
    return createAutoreleased<TMXTileset>(description);
}

bool TMXTileset::init(const Description& description) {
    m_description = description;
    if (!m_description.imageName.empty()) m_texture = TextureCache::shared().addImage(m_description.imageName);
    return true;
}

int TMXTileset::columnCount() const {
    if (m_description.columns > 0) return m_description.columns;
    const float step = m_description.tileSize.width + m_description.spacing;
    if (!m_texture || step < 1) return 0;
    // A row of n tiles has n - 1 gaps, so one spacing is added back: width 68, margin 1, spacing 2
    // and tile width 32 give 68 / 34 = 2 columns.
    const float usable = m_texture->getPixelsWide() - 2.0f * m_description.margin + m_description.spacing;
    return static_cast<int>(usable / step);
}

bool TMXTileset::textureRectForGid(std::uint32_t gid, Rect& rect) const {
    const int columns = columnCount();
    if (!m_texture || columns <= 0 || gid < m_description.firstGid) return false;
    // Checked before the cast, as the unsigned difference can exceed the int range.
    if (gid - m_description.firstGid > static_cast<std::uint32_t>(std::numeric_limits<int>::max())) return false;
    const auto index = static_cast<int>(gid - m_description.firstGid);
    if (m_description.tileCount > 0 && index >= m_description.tileCount) return false;
    const Size tile = m_description.tileSize;
    // With 4 columns, index 6 is column 2 of row 1, both counted from 0.
    const float left = m_description.margin + (index % columns) * (tile.width + m_description.spacing);
    const float top = m_description.margin + (index / columns) * (tile.height + m_description.spacing);
    if (left + tile.width > m_texture->getPixelsWide() || top + tile.height > m_texture->getPixelsHigh()) return false;
    rect = Rect(left, top, tile.width, tile.height);
    return true;
}

}  // namespace eng
