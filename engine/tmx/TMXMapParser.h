#pragma once
#include <string>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/tmx/TMXLayer.h"
#include "engine/tmx/TMXObjectGroup.h"
#include "engine/tmx/TMXTileset.h"

namespace pugi {
class xml_node;
}

namespace eng {

/// Everything a map file holds, before it becomes nodes.
struct TMXMapInfo {
    Size mapSize;   // tiles
    Size tileSize;  // points
    RefPtr<Dictionary> properties;
    std::vector<RefPtr<TMXTileset>> tilesets;  // by first id
    std::vector<TMXLayer::Description> layers;  // in drawing order, bottom first
    std::vector<RefPtr<TMXObjectGroup>> objectGroups;  // in file order
};

/// Reads an orthogonal map as the map editor saves it. Tileset files and images are found
/// relative to the file that names them.
class TMXMapParser {
public:
    /// False, with `problem` saying why, when the file is missing, is not a map we can read
    /// (not XML, not orthogonal, infinite, without a size or with one out of range, groups nested
    /// more than 32 deep) or has a tile layer that cannot be decoded. An object's position or
    /// size out of range reads as 0, a tileset's leaves it undrawn; each says so once.
    /// A tileset file or image that is missing only leaves that tileset undrawn (reported as missing).
    static bool parse(const std::string& tmxFile, TMXMapInfo& info, std::string& problem);

private:
    struct Inherited {  // what a layer group passes to the layers inside it
        Point offset;
        float opacity = 1;
        bool visible = true;
        int depth = 0;  // groups around it
    };

    TMXMapParser(const std::string& tmxFile, TMXMapInfo& info) : m_file(tmxFile), m_info(info) {}

    bool readMap(const pugi::xml_node& map, std::string& problem);
    void readTileset(const pugi::xml_node& element);
    /// False, leaving `description` as it was, when a size or offset is negative or out of range.
    static bool readTilesetSizes(const pugi::xml_node& source, TMXTileset::Description& description);
    bool readLayers(const pugi::xml_node& parent, const Inherited& inherited, std::string& problem);
    bool readTileLayer(const pugi::xml_node& element, const Inherited& inherited, std::string& problem);
    void readObjectGroup(const pugi::xml_node& element, const Inherited& inherited);
    Dictionary* readObject(const pugi::xml_node& element, Point groupOffset) const;
    /// The size of the tile `gid` as its tileset draws it; the map's tile size when unknown.
    Size tileSizeForGid(std::uint32_t gid) const;

    const std::string& m_file;
    TMXMapInfo& m_info;
};

}  // namespace eng
