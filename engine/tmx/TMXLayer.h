#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"
#include "engine/core/Renderer.h"

namespace eng {

class String;
class TMXTileset;

/// One tile layer of a map, drawn as one batch of quads per tileset. Tile coordinates are
/// (column, row) with column 0 at the left and row 0 at the TOP, as the map editor counts them;
/// node points have their origin at the layer's bottom-left, y up (the map's own space when the
/// layer has no offset). The layer's tiles do not change after loading.
class TMXLayer : public Node {
public:
    /// Raw tile ids may carry the editor's flip bits in their top four bits.
    static constexpr std::uint32_t kFlipHorizontal = 0x80000000u;
    static constexpr std::uint32_t kFlipVertical = 0x40000000u;
    static constexpr std::uint32_t kFlipDiagonal = 0x20000000u;
    static constexpr std::uint32_t kFlipBits = 0xF0000000u;

    struct Description {
        std::string name;
        int columns = 0;
        int rows = 0;
        Size mapTileSize;
        /// columns × rows raw ids, row by row from the top; 0 is an empty cell.
        std::vector<std::uint32_t> gids;
        float opacity = 1;
        bool visible = true;
        /// Editor offset in pixels, y down.
        Point offset;
        /// Null gives an empty dictionary.
        RefPtr<Dictionary> properties;
    };

    /// `tilesets` are the map's, ordered by first id; the layer keeps references to the ones it uses.
    static TMXLayer* create(const Description& description, const std::vector<RefPtr<TMXTileset>>& tilesets);

    const std::string& getLayerName() const { return m_name; }
    /// Columns × rows.
    Size getLayerSize() const { return Size(static_cast<float>(m_columns), static_cast<float>(m_rows)); }
    Size getMapTileSize() const { return m_mapTileSize; }
    /// The tile id at (column, row) without flip bits; 0 for an empty cell and outside the layer.
    /// Fractions are cut towards zero, so pass whole tile coordinates.
    std::uint32_t tileGIDAt(Point tileCoord) const;
    /// The flip bits of the cell (kFlip... values), 0 outside the layer.
    std::uint32_t tileFlagsAt(Point tileCoord) const;
    /// Bottom-left corner of the cell in layer points; cells outside the layer extrapolate the grid.
    Point positionAt(Point tileCoord) const;
    /// Never null.
    Dictionary* getProperties() const { return m_properties.get(); }
    /// Null when the layer has no such property.
    String* propertyNamed(const std::string& name) const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    ~TMXLayer() override;
    using Node::init;
    bool init(const Description& description, const std::vector<RefPtr<TMXTileset>>& tilesets);

protected:
    TMXLayer();
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    /// The quads of every tile of one tileset, in layer points, built once at load.
    struct TileBatch {
        RefPtr<TMXTileset> tileset;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        /// Every tile of the batch covers its whole cell, so it may be drawn as Opaque.
        bool opaque = true;
    };

    bool cellIndex(Point tileCoord, std::size_t& index) const;
    void buildBatches(const std::vector<RefPtr<TMXTileset>>& tilesets);
    void appendTile(TileBatch& batch, int column, int row, std::uint32_t rawGid);

    std::string m_name;
    int m_columns = 0;
    int m_rows = 0;
    Size m_mapTileSize;
    std::vector<std::uint32_t> m_gids;
    RefPtr<Dictionary> m_properties;
    std::vector<TileBatch> m_batches;
    std::vector<Vertex> m_scratch;  // the batch being sent, in design points
};

}  // namespace eng
