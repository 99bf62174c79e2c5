/*
 * Builds a node from a parsed map file and answers lookups by name on the result. init lets the
 * parser fill a TMXMapInfo, takes the map data over from it and then adds one child layer per
 * description. The tilesets have to be in the map before that loop, because each layer is built
 * from them. Layers get no list of their own: layerNamed finds them again among the children,
 * while object groups are searched in the map's own vector.
 */
#include "engine/tmx/TMXTiledMap.h"

#include <limits>

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/tmx/TMXLayer.h"
#include "engine/tmx/TMXMapParser.h"
#include "engine/tmx/TMXObjectGroup.h"
#include "engine/tmx/TMXTileset.h"

namespace eng {
namespace {

// Tile layers take the lowest z values so that nothing a caller adds can slip beneath them.
constexpr int kFirstLayerZ = std::numeric_limits<int>::min();

}  // namespace

TMXTiledMap* TMXTiledMap::create(const std::string& tmxFile) { return createAutoreleased<TMXTiledMap>(tmxFile); }

TMXTiledMap::TMXTiledMap() = default;
TMXTiledMap::~TMXTiledMap() = default;

bool TMXTiledMap::init(const std::string& tmxFile) {
    if (!Node::init()) return false;
    TMXMapInfo info;
    std::string problem;
    if (!TMXMapParser::parse(tmxFile, info, problem)) {
        reportMissingAsset("tile map (" + problem + ")", tmxFile);
        return false;
    }
    m_fileName = tmxFile;
    m_mapSize = info.mapSize;
    m_tileSize = info.tileSize;
    m_properties = info.properties;
    m_tilesets = std::move(info.tilesets);
    m_objectGroups = std::move(info.objectGroups);
    // A map of 10 × 5 cells of 32 × 32 points gets a content size of 320 × 160.
    setContentSize(Size(m_mapSize.width * m_tileSize.width, m_mapSize.height * m_tileSize.height));

    int z = kFirstLayerZ;
    for (const TMXLayer::Description& description : info.layers) {
        TMXLayer* layer = TMXLayer::create(description, m_tilesets);
        if (!layer) {
            reportMissingAsset("tile map (tile layer \"" + description.name + "\" cannot be built)", tmxFile);
            return false;
        }
        // The rising z gives each layer its own slot, so the first in the file lies lowest.
        addChild(layer, z++);
    }
    return true;
}

String* TMXTiledMap::propertyNamed(const std::string& name) const {
    return m_properties->objectForKeyAs<String>(name);
}

TMXLayer* TMXTiledMap::layerNamed(const std::string& name) const {
    for (Node* child : getChildren()) {
        // Callers add nodes of other types to the map, so the cast skips whatever is not a tile
        // layer.
        auto* layer = dynamic_cast<TMXLayer*>(child);
        if (layer && layer->getLayerName() == name) return layer;
    }
    return nullptr;
}

TMXObjectGroup* TMXTiledMap::objectGroupNamed(const std::string& name) const {
    for (const auto& group : m_objectGroups) {
        if (group->getGroupName() == name) return group.get();
    }
    return nullptr;
}

}  // namespace eng
