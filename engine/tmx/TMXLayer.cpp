/*
 * Turns a grid of raw tile ids into textured quads once, at load, and replays them every frame.
 * init checks the grid and stores it, then buildBatches sorts the tiles by tileset and appendTile
 * adds four vertices and their indices for each. draw transforms a scratch copy, so the stored
 * quads stay in layer points. Rows count from the top while points grow upwards, so each
 * conversion between them flips the row.
 */
#include "engine/tmx/TMXLayer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/core/Renderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/tmx/TMXTileset.h"

namespace eng {
namespace {

// The tileset a tile id belongs to: the last one (by first id) that starts at or before it.
TMXTileset* tilesetForGid(const std::vector<RefPtr<TMXTileset>>& tilesets, std::uint32_t gid) {
    TMXTileset* owner = nullptr;
    for (const auto& tileset : tilesets) {
        // Relies on the list being ordered by first id. With first ids 1, 65 and 129, id 70 stops
        // at 129 and belongs to the tileset starting at 65; an id below the first one gives null.
        if (tileset->getFirstGid() > gid) break;
        owner = tileset.get();
    }
    return owner;
}

// Texture coordinates of a tile corner. (x, y) is the corner in the drawn cell, as fractions
// with y down; the editor mirrors the picture diagonally first, then horizontally and vertically,
// so looking up the source undoes them in the opposite order.
Point sourceCorner(float x, float y, std::uint32_t flags) {
    // With horizontal and diagonal set, the drawn top-left (0, 0) becomes (1, 0) and then (0, 1),
    // the picture's bottom-left: a quarter turn clockwise.
    if (flags & TMXLayer::kFlipHorizontal) x = 1 - x;
    if (flags & TMXLayer::kFlipVertical) y = 1 - y;
    if (flags & TMXLayer::kFlipDiagonal) std::swap(x, y);
    return Point(x, y);
}

// Whether every pixel of `rect` (whole pixels of the picture) is fully opaque.
bool coversItsRect(const Texture2D& picture, const Rect& rect) {
    const SDL_Surface* surface = picture.getSurface();
    // Without pixels to inspect the answer is no, which makes the batch blend.
    if (!surface) return false;
    const int left = std::max(0, static_cast<int>(std::floor(rect.minX())));
    const int top = std::max(0, static_cast<int>(std::floor(rect.minY())));
    const int right = std::min(surface->w, static_cast<int>(std::ceil(rect.maxX())));
    const int bottom = std::min(surface->h, static_cast<int>(std::ceil(rect.maxY())));
    for (int y = top; y < bottom; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = left; x < right; ++x) {
            // Pixels are read as four bytes each, with alpha last.
            if (row[x * 4 + 3] != 255) return false;
        }
    }
    return true;
}

}  // namespace

TMXLayer* TMXLayer::create(const Description& description, const std::vector<RefPtr<TMXTileset>>& tilesets) {
    return createAutoreleased<TMXLayer>(description, tilesets);
}

TMXLayer::TMXLayer() = default;
TMXLayer::~TMXLayer() = default;

bool TMXLayer::init(const Description& description, const std::vector<RefPtr<TMXTileset>>& tilesets) {
    if (!Node::init()) return false;
    // Negative sizes are refused first, as they would turn huge in the unsigned product. The size
    // check is what lets later code index m_gids by row and column without further tests.
    if (description.columns < 0 || description.rows < 0 ||
        description.gids.size() != static_cast<std::size_t>(description.columns) * description.rows) {
        log("tile layer \"%s\": %zu tiles for a %d x %d grid", description.name.c_str(), description.gids.size(),
            description.columns, description.rows);
        return false;
    }
    m_name = description.name;
    m_columns = description.columns;
    m_rows = description.rows;
    m_mapTileSize = description.mapTileSize;
    m_gids = description.gids;
    // The fallback keeps m_properties non-null, which propertyNamed relies on.
    m_properties = description.properties ? description.properties.get() : Dictionary::create();
    setContentSize(Size(m_columns * m_mapTileSize.width, m_rows * m_mapTileSize.height));
    setPosition(Point(description.offset.x, -description.offset.y));
    setVisible(description.visible);
    // Clamped first because 1.5 would round to 383 and wrap to 127 in a byte; 0.5 becomes 128.
    setOpacity(static_cast<std::uint8_t>(std::lround(std::clamp(description.opacity, 0.0f, 1.0f) * 255)));
    // Comes last because it reads the name, grid and tile size stored above.
    buildBatches(tilesets);
    return true;
}

bool TMXLayer::cellIndex(Point tileCoord, std::size_t& index) const {
    // Tested before the casts, which cut towards zero: -0.5 would otherwise land in column 0.
    if (!(tileCoord.x >= 0 && tileCoord.y >= 0)) return false;  // also refuses NaN
    const auto column = static_cast<long>(tileCoord.x);
    const auto row = static_cast<long>(tileCoord.y);
    if (column >= m_columns || row >= m_rows) return false;
    index = static_cast<std::size_t>(row) * m_columns + column;
    return true;
}

std::uint32_t TMXLayer::tileGIDAt(Point tileCoord) const {
    std::size_t index = 0;
    return cellIndex(tileCoord, index) ? m_gids[index] & ~kFlipBits : 0;
}

std::uint32_t TMXLayer::tileFlagsAt(Point tileCoord) const {
    std::size_t index = 0;
    return cellIndex(tileCoord, index) ? m_gids[index] & kFlipBits : 0;
}

Point TMXLayer::positionAt(Point tileCoord) const {
    const float column = std::floor(tileCoord.x);
    const float row = std::floor(tileCoord.y);
    // With 10 rows of 32 points, row 0 starts at 288 and row 9 at 0.
    return Point(column * m_mapTileSize.width, (m_rows - 1 - row) * m_mapTileSize.height);
}

String* TMXLayer::propertyNamed(const std::string& name) const { return m_properties->objectForKeyAs<String>(name); }

void TMXLayer::buildBatches(const std::vector<RefPtr<TMXTileset>>& tilesets) {
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            const std::uint32_t raw = m_gids[static_cast<std::size_t>(row) * m_columns + column];
            const std::uint32_t gid = raw & ~kFlipBits;
            if (gid == 0) continue;
            TMXTileset* tileset = tilesetForGid(tilesets, gid);
            if (!tileset) {
                logOnce("tile layer \"" + m_name + "\": tile id " + std::to_string(gid) + " belongs to no tileset");
                continue;
            }
            // Past this test each batch has a tileset with a texture, so appendTile uses it
            // without asking again.
            if (!tileset->getTexture()) continue;  // its image is missing: already reported
            // Batches arise in the order their tilesets first appear, scanning from the top row,
            // and are drawn in that order. Where oversized tiles overlap, the later batch lies on
            // top.
            auto batch = std::find_if(m_batches.begin(), m_batches.end(),
                                      [tileset](const TileBatch& b) { return b.tileset.get() == tileset; });
            if (batch == m_batches.end()) {
                m_batches.push_back(TileBatch{tileset, {}, {}});
                // push_back may move the vector's elements, so the iterator is taken afresh.
                batch = m_batches.end() - 1;
            }
            appendTile(*batch, column, row, raw);
        }
    }
}

void TMXLayer::appendTile(TileBatch& batch, int column, int row, std::uint32_t rawGid) {
    const TMXTileset& tileset = *batch.tileset;
    Rect source;
    if (!tileset.textureRectForGid(rawGid & ~kFlipBits, source)) {
        logOnce("tile layer \"" + m_name + "\": tile id " + std::to_string(rawGid & ~kFlipBits) +
                " lies outside the image of tileset \"" + tileset.getName() + "\"");
        return;
    }
    // A tile taller or wider than the map's grid stands on the bottom-left of its cell.
    const Point offset = tileset.getTileOffset();
    const float left = column * m_mapTileSize.width + offset.x;
    // The tileset offset counts y downwards, hence the minus. In a 10-row map with 32-point rows,
    // a 64-pixel tile in row 9 without offset spans 0 to 64 and reaches over row 8.
    const float bottom = (m_rows - 1 - row) * m_mapTileSize.height - offset.y;
    const float width = source.size.width;
    const float height = source.size.height;
    const float textureWidth = static_cast<float>(tileset.getTexture()->getPixelsWide());
    const float textureHeight = static_cast<float>(tileset.getTexture()->getPixelsHigh());

    // Corners counter-clockwise from bottom-left; (x, y) of each in the cell, y down.
    static constexpr float kCorners[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    // Quad indices count from the tile's own first vertex; the batch's second tile starts at 4.
    const int first = static_cast<int>(batch.vertices.size());
    for (const auto& corner : kCorners) {
        const Point from = sourceCorner(corner[0], corner[1], rawGid & kFlipBits);
        Vertex vertex;
        // Flips change only where the picture is sampled; the quad itself keeps its place and
        // size.
        vertex.position = Point(left + corner[0] * width, bottom + (1 - corner[1]) * height);
        // A source starting at 32 and 32 wide in a 128-pixel texture gives 0.25 at its left edge
        // and 0.5 at its right.
        vertex.u = (source.minX() + from.x * width) / textureWidth;
        vertex.v = (source.minY() + from.y * height) / textureHeight;
        batch.vertices.push_back(vertex);
    }
    for (int index : Renderer::kQuadIndices) batch.indices.push_back(first + index);
    // One tile with a translucent pixel settles it for the whole batch, and later tiles then skip
    // the pixel scan.
    batch.opaque = batch.opaque && coversItsRect(*tileset.getTexture(), source);
}

void TMXLayer::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Color3B tint = getDisplayedColor();
    const Color4B color{tint.r, tint.g, tint.b, getDisplayedOpacity()};
    if (color.a == 0) return;
    for (const TileBatch& batch : m_batches) {
        // Refilled for each batch, so the vector's memory is reused between batches and frames.
        m_scratch.assign(batch.vertices.begin(), batch.vertices.end());
        for (Vertex& vertex : m_scratch) {
            vertex.position = nodeToWorld.apply(vertex.position);
            vertex.color = color;
        }
        renderer.snapToPixels(m_scratch.data(), static_cast<int>(m_scratch.size()));
        // Opaque tiles still need blending once the layer is faded, so full opacity is required
        // too.
        const BlendMode blend = batch.opaque && color.a == 255 ? BlendMode::Opaque : BlendMode::Alpha;
        renderer.drawTriangles(batch.tileset->getTexture(), m_scratch.data(), static_cast<int>(m_scratch.size()),
                               batch.indices.data(), static_cast<int>(batch.indices.size()), blend);
    }
}

}  // namespace eng
