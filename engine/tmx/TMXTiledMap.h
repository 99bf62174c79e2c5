#pragma once
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"

namespace eng {

class Dictionary;
class String;
class TMXLayer;
class TMXObjectGroup;
class TMXTileset;

/// An orthogonal tile map loaded from the map editor's TMX file. Its node space is map points:
/// origin at the map's bottom-left, y up, content size = map size × tile size.
///
/// The tile layers are children of the map, kept below every other child whatever its z, in
/// the file's order; the children a caller adds (the level's sprites) draw above them in
/// (z, arrival) order with the map's transform. Object groups and properties are read once at
/// load and owned by the map.
class TMXTiledMap : public Node {
public:
    /// `tmxFile` is an asset name or a full path. Null, one log line and a missing-asset count
    /// when the file is missing or is not a map this loader can read.
    static TMXTiledMap* create(const std::string& tmxFile);

    /// Columns × rows.
    Size getMapSize() const { return m_mapSize; }
    /// One cell, in points.
    Size getTileSize() const { return m_tileSize; }
    const std::string& getFileName() const { return m_fileName; }
    /// The map's custom properties, every value a String (a property of a custom class: a
    /// Dictionary of its members); never null.
    Dictionary* getProperties() const { return m_properties.get(); }
    /// Null when the map has no such property.
    String* propertyNamed(const std::string& name) const;

    /// The first tile layer of that name, or null.
    TMXLayer* layerNamed(const std::string& name) const;
    /// The first object group of that name, or null.
    TMXObjectGroup* objectGroupNamed(const std::string& name) const;
    /// Every object group in file order.
    const std::vector<RefPtr<TMXObjectGroup>>& getObjectGroups() const { return m_objectGroups; }
    /// The tilesets, ordered by first tile id.
    const std::vector<RefPtr<TMXTileset>>& getTilesets() const { return m_tilesets; }

    ~TMXTiledMap() override;
    bool init(const std::string& tmxFile);
    using Node::init;

protected:
    TMXTiledMap();
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    std::string m_fileName;
    Size m_mapSize;
    Size m_tileSize;
    RefPtr<Dictionary> m_properties;
    std::vector<RefPtr<TMXTileset>> m_tilesets;
    std::vector<RefPtr<TMXObjectGroup>> m_objectGroups;
};

}  // namespace eng
