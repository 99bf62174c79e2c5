#pragma once
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace vorn::test {

/// One object of a test map, its rectangle in map points (origin bottom-left, as the loaders see it).
struct MapObjectText {
    using Properties = std::vector<std::pair<std::string, std::string>>;
    MapObjectText(std::string name, float x, float y, float width, float height, Properties properties = {})
        : name(std::move(name)), x(x), y(y), width(width), height(height), properties(std::move(properties)) {}

    std::string name;
    float x, y, width, height;
    Properties properties;
};

/// Writes a small level map as TMX text: a grid of tiles of one tileset ("tiles.png" beside the
/// map), a "mapm" layer with the tiles a test sets, map properties, and the level's object groups:
/// every one present (the "actor" group with the Vorn's two objects, "player" with the slingshot's
/// place centred at (240, 80)) unless a test drops it.
class LevelMapText {
public:
    explicit LevelMapText(int columns = 15, int rows = 25, int tileSize = 32)
        : m_columns(columns), m_rows(rows), m_tile(tileSize) {
        add("actor", {"vorn", 224, 64, 32, 32});
        add("actor", {"xueliang", 192, 96, 16, 16});
        add("player", {"role", 208, 48, 64, 64});
    }

    LevelMapText& property(const std::string& name, const std::string& value) {
        m_properties.emplace_back(name, value);
        return *this;
    }
    /// Sets the "mapm" tile at (column, row from the top).
    LevelMapText& blackHoleTile(int column, int row) {
        m_setTiles.insert({column, row});
        return *this;
    }
    LevelMapText& withoutBlackHoleLayer() {
        m_blackHoleLayer = false;
        return *this;
    }
    LevelMapText& add(const std::string& group, MapObjectText object) {
        groupNamed(group).second.push_back(std::move(object));
        return *this;
    }
    LevelMapText& withoutGroup(const std::string& group) {
        m_dropped.insert(group);
        return *this;
    }
    LevelMapText& tilesetImage(const std::string& image) {
        m_image = image;
        return *this;
    }

    std::string xml() const {
        std::ostringstream out;
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.10\" orientation=\"orthogonal\" width=\""
            << m_columns << "\" height=\"" << m_rows << "\" tilewidth=\"" << m_tile << "\" tileheight=\"" << m_tile
            << "\">\n";
        if (!m_properties.empty()) {
            out << " <properties>\n";
            for (const auto& [name, value] : m_properties)
                out << "  <property name=\"" << name << "\" value=\"" << value << "\"/>\n";
            out << " </properties>\n";
        }
        out << " <tileset firstgid=\"1\" name=\"tiles\" tilewidth=\"" << m_tile << "\" tileheight=\"" << m_tile
            << "\" tilecount=\"1\" columns=\"1\">\n  <image source=\"" << m_image << "\" width=\"32\" height=\"32\"/>\n"
            << " </tileset>\n";
        if (m_blackHoleLayer) writeBlackHoleLayer(out);
        for (const auto& [group, objects] : m_groups) {
            if (m_dropped.count(group)) continue;
            out << " <objectgroup name=\"" << group << "\">\n";
            for (const MapObjectText& object : objects) writeObject(out, object);
            out << " </objectgroup>\n";
        }
        out << "</map>\n";
        return out.str();
    }

private:
    using Group = std::pair<std::string, std::vector<MapObjectText>>;

    Group& groupNamed(const std::string& name) {
        for (Group& group : m_groups) {
            if (group.first == name) return group;
        }
        return m_groups.emplace_back(name, std::vector<MapObjectText>());
    }

    void writeBlackHoleLayer(std::ostringstream& out) const {
        out << " <layer name=\"mapm\" width=\"" << m_columns << "\" height=\"" << m_rows << "\">\n  <data encoding=\"csv\">\n";
        for (int row = 0; row < m_rows; ++row) {
            for (int column = 0; column < m_columns; ++column) {
                const bool last = row == m_rows - 1 && column == m_columns - 1;
                out << (m_setTiles.count({column, row}) ? 1 : 0) << (last ? "" : ",");
            }
            out << "\n";
        }
        out << "  </data>\n </layer>\n";
    }

    // The editor's y runs down from the map's top edge to the object's top.
    void writeObject(std::ostringstream& out, const MapObjectText& object) const {
        const float editorY = static_cast<float>(m_rows * m_tile) - object.y - object.height;
        out << "  <object name=\"" << object.name << "\" x=\"" << object.x << "\" y=\"" << editorY << "\" width=\""
            << object.width << "\" height=\"" << object.height << "\"";
        if (object.properties.empty()) {
            out << "/>\n";
            return;
        }
        out << ">\n   <properties>\n";
        for (const auto& [name, value] : object.properties)
            out << "    <property name=\"" << name << "\" value=\"" << value << "\"/>\n";
        out << "   </properties>\n  </object>\n";
    }

    int m_columns;
    int m_rows;
    int m_tile;
    std::string m_image = "tiles.png";
    bool m_blackHoleLayer = true;
    std::vector<std::pair<std::string, std::string>> m_properties;
    std::set<std::pair<int, int>> m_setTiles;
    std::vector<Group> m_groups{{"door", {}}, {"waypoint", {}}, {"player", {}}, {"gear", {}}, {"collactor", {}}};
    std::set<std::string> m_dropped;
};

}  // namespace vorn::test
