#pragma once
#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace eng {

class Texture2D;

/// One tileset of a map: a single image cut into a grid of tiles, numbered from `firstGid`
/// left to right, top to bottom. Sizes are in pixels of the image (one pixel per point).
class TMXTileset : public Ref {
public:
    struct Description {
        std::string name;
        std::uint32_t firstGid = 1;
        Size tileSize;
        int spacing = 0;
        int margin = 0;
        /// Tiles drawn this far right and down (y down, as the editor shows it).
        Point tileOffset;
        /// 0 when the file does not say; then the image width decides.
        int columns = 0;
        int tileCount = 0;
        /// Asset name (or full path) of the image; empty for a tileset without one.
        std::string imageName;
    };

    /// Loads the image through the texture cache; a missing image leaves the tileset without a
    /// texture (logged once and counted by the cache), and its tiles are not drawn.
    static TMXTileset* create(const Description& description);

    const std::string& getName() const { return m_description.name; }
    std::uint32_t getFirstGid() const { return m_description.firstGid; }
    Size getTileSize() const { return m_description.tileSize; }
    Point getTileOffset() const { return m_description.tileOffset; }
    const std::string& getImageName() const { return m_description.imageName; }
    /// Null when the image could not be loaded.
    Texture2D* getTexture() const { return m_texture.get(); }

    /// Where the tile of `gid` (flip bits already removed) lies in the image: pixels, origin at
    /// the image's top-left. False when the tileset has no image or the tile falls outside it.
    bool textureRectForGid(std::uint32_t gid, Rect& rect) const;

    bool init(const Description& description);

private:
    TMXTileset() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

    int columnCount() const;

    Description m_description;
    RefPtr<Texture2D> m_texture;
};

}  // namespace eng
