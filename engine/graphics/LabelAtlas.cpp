/*
 * Draws a string as a row of textured quads, one per byte, cut from a grid image. `create` loads
 * the image first and makes no node when that fails; `init` stores the grid and hands the text to
 * `setString`, which only keeps it and resizes the node. `draw` rebuilds the quads from the stored
 * text on every call, so a new text needs no further refresh.
 */
#include "engine/graphics/LabelAtlas.h"

#include <vector>

#include "engine/core/Renderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"

namespace eng {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapImage, int itemWidth, int itemHeight,
                               char startChar) {
    Texture2D* charMap = TextureCache::shared().addImage(charMapImage);
    if (!charMap) return nullptr;
    return createAutoreleased<LabelAtlas>(text, charMap, itemWidth, itemHeight, startChar);
}

LabelAtlas::LabelAtlas() = default;
LabelAtlas::~LabelAtlas() = default;

bool LabelAtlas::init(const std::string& text, Texture2D* charMap, int itemWidth, int itemHeight, char startChar) {
    // `draw` divides by both cell sizes, so zero must be refused here.
    if (!charMap || itemWidth <= 0 || itemHeight <= 0 || !Node::init()) return false;
    m_charMap = charMap;
    m_itemWidth = itemWidth;
    m_itemHeight = itemHeight;
    // Kept unsigned to match the cast in `draw`; codes above 127 then compare in the right order.
    m_startChar = static_cast<unsigned char>(startChar);
    setString(text);
    return true;
}

void LabelAtlas::setString(const std::string& text) {
    m_text = text;
    // The width counts bytes: "1:05" in cells 12 wide gives 48, and a UTF-8 character of three
    // bytes takes three cells.
    setContentSize(Size(static_cast<float>(m_itemWidth) * static_cast<float>(text.size()), static_cast<float>(m_itemHeight)));
}

void LabelAtlas::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // Integer division ignores a partial cell at the right edge: 130 pixels with cells of 12 give
    // 10 columns.
    const int columns = m_charMap->getPixelsWide() / m_itemWidth;
    const int rows = m_charMap->getPixelsHigh() / m_itemHeight;
    if (columns <= 0 || rows <= 0 || m_text.empty()) return;
    const float textureWidth = static_cast<float>(m_charMap->getPixelsWide());
    const float textureHeight = static_cast<float>(m_charMap->getPixelsHigh());
    const Color3B tint = getDisplayedColor();
    const Color4B color{tint.r, tint.g, tint.b, getDisplayedOpacity()};

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(m_text.size() * 4);
    indices.reserve(m_text.size() * 6);
    const float cellWidth = static_cast<float>(m_itemWidth);
    const float cellHeight = static_cast<float>(m_itemHeight);
    for (std::size_t i = 0; i < m_text.size(); ++i) {
        const int cell = static_cast<unsigned char>(m_text[i]) - m_startChar;
        // `left` comes from `i`, not from the quads made so far, so a skipped character still
        // leaves its gap.
        if (cell < 0 || cell >= columns * rows) continue;
        // In a map of 10 columns, cell 13 is column 3 of row 1; with cells 12 wide it starts at
        // pixel 36.
        const float uLeft = static_cast<float>((cell % columns) * m_itemWidth) / textureWidth;
        const float uRight = uLeft + cellWidth / textureWidth;
        const float vTop = static_cast<float>((cell / columns) * m_itemHeight) / textureHeight;
        const float vBottom = vTop + cellHeight / textureHeight;
        const float left = cellWidth * static_cast<float>(i);
        const Point corners[4] = {{left, 0}, {left + cellWidth, 0}, {left + cellWidth, cellHeight}, {left, cellHeight}};
        // Same corner order as `corners`; v grows down the image, so the corners at y 0 take
        // `vBottom`.
        const Point texCoords[4] = {{uLeft, vBottom}, {uRight, vBottom}, {uRight, vTop}, {uLeft, vTop}};
        const int base = static_cast<int>(vertices.size());
        for (int corner = 0; corner < 4; ++corner) {
            vertices.push_back(Vertex{nodeToWorld.apply(corners[corner]), color, texCoords[corner].x, texCoords[corner].y});
        }
        for (int index : Renderer::kQuadIndices) indices.push_back(base + index);
    }
    if (!indices.empty()) {
        renderer.drawTriangles(m_charMap.get(), vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                               static_cast<int>(indices.size()));
    }
}

}  // namespace eng
