/*
 * Loads a map document with pugixml and turns it into a TMXMapInfo. parse resets the result and
 * hands the root element to readMap, which checks the sizes, reads and sorts the tilesets, then
 * walks the layers. That order matters: objects are converted with the map's height and may look
 * up a tile size among the sorted tilesets. Layer groups pass offset, opacity and visibility down
 * by value in Inherited. A bad map size, tile layer or group nesting ends the parse with a problem
 * text, while a bad tileset or object value is logged or reported and reading goes on.
 */
#include "engine/tmx/TMXMapParser.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <pugixml.hpp>

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/base/String.h"
#include "engine/io/FileUtils.h"
#include "engine/tmx/TMXTileData.h"

namespace eng {
namespace {

// Names the object dictionaries reserve for the object's own attributes.
const char* const kObjectKeys[] = {"name", "type", "x", "y", "width", "height", "gid", "points"};

// Compares by content, as name is a std::string. readObject uses this to keep custom properties
// from replacing the values it has computed.
bool isObjectKey(const std::string& name) {
    return std::any_of(std::begin(kObjectKeys), std::end(kObjectKeys), [&](const char* key) { return name == key; });
}

// Bounds far beyond any map of the game that keep every size, position and cell count well
// inside what an int and a float hold.
constexpr double kMaxMapSide = 10000;   // tiles
constexpr double kMaxTileSide = 4096;   // points
constexpr double kMaxCoordinate = 1e7;  // points
// Layer groups and class properties are read recursively; a file nesting them by the thousand
// would exhaust the stack.
constexpr int kMaxNesting = 32;

// Both limits are inclusive and negative values pass, so callers that need a size above zero test
// the sign themselves.
bool inRange(double value, double limit) { return std::isfinite(value) && std::fabs(value) <= limit; }

// The attribute's number, or `fallback` when it is absent; false when it is not finite or
// beyond ±limit (nan, inf and 1e40 are all numbers to the XML reader).
bool readNumber(const pugi::xml_attribute& attribute, double limit, double fallback, double& value) {
    // The value is stored even when the check fails, so after a false result the caller must not
    // use what it finds there.
    value = attribute ? attribute.as_double() : fallback;
    return inRange(value, limit);
}

// Two attributes that go together: width and height, x and y.
struct NumberPair {
    // Which attribute lands in which member follows the order of the names given to readPair: for
    // "spacing", "margin" first is the spacing.
    double first = 0;
    double second = 0;
};

// Absent attributes are 0; false when either is out of range.
bool readPair(const pugi::xml_node& element, const char* first, const char* second, double limit, NumberPair& pair) {
    // The second attribute is not read when the first fails, so a failed pair can be half filled.
    // Callers that carry on after a failure reset the whole pair.
    return readNumber(element.attribute(first), limit, 0, pair.first) &&
           readNumber(element.attribute(second), limit, 0, pair.second);
}

// Shortest text that reads back as the same float: "32", "12.5", "0.1".
std::string formatNumber(double value) { return shortestText(static_cast<float>(value)); }

// The problem text is a predicate without a subject ("cannot be read", "is not XML ..."), like
// those set in readMap and readTileLayer, so that a caller can put the file's name in front of it.
bool readXml(const std::string& name, pugi::xml_document& document, std::string& problem) {
    std::string text;
    if (!FileUtils::shared().readText(name, text)) {
        problem = "cannot be read";
        return false;
    }
    // load_buffer makes its own copy of the text, so the document stays usable after the local
    // string is gone.
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        problem = std::string("is not XML (") + parsed.description() + " at byte " + std::to_string(parsed.offset) + ")";
        return false;
    }
    return true;
}

// Every kind of property becomes text ("true"/"false" for booleans, numbers as written);
// a property of a custom class becomes a dictionary of its members.
// Members nested deeper than kMaxNesting are left out.
void readProperties(const pugi::xml_node& owner, Dictionary& into, int depth = 0) {
    // An owner without a properties element gives an empty pugixml node, and the loop simply does
    // not run.
    for (const pugi::xml_node& property : owner.child("properties").children("property")) {
        const std::string name = property.attribute("name").as_string();
        if (name.empty()) continue;
        if (std::string(property.attribute("type").as_string()) == "class") {
            Dictionary* members = Dictionary::create();
            // The outermost properties are at depth 0, so class properties at depths 0 to 31 have
            // their members read. One at depth 32 is still stored under its name, but as an empty
            // dictionary.
            if (depth < kMaxNesting) {
                readProperties(property, *members, depth + 1);
            } else {
                logOnce("tile map: class property \"" + name + "\" nested more than " + std::to_string(kMaxNesting) +
                        " deep; its members are left out");
            }
            into.setObject(members, name);
            continue;
        }
        // Text with line breaks is written as the element's content instead of a value.
        const pugi::xml_attribute value = property.attribute("value");
        // The test is for the attribute's presence, not its content: value="" gives an empty
        // string and does not fall back to the element's text.
        into.setString(value ? value.as_string() : property.child_value(), name);
    }
}

Dictionary* propertiesOf(const pugi::xml_node& owner) {
    Dictionary* properties = Dictionary::create();
    readProperties(owner, *properties);
    return properties;
}

// An offset out of range counts as none.
Point offsetOf(const pugi::xml_node& element) {
    NumberPair offset;
    // Both halves are dropped together, because readPair may already have stored a bad or a lone
    // first value.
    if (!readPair(element, "offsetx", "offsety", kMaxCoordinate, offset)) offset = NumberPair{};
    return Point(static_cast<float>(offset.first), static_cast<float>(offset.second));
}

// A layer's or group's opacity; one that is not a number counts as opaque.
float opacityOf(const pugi::xml_node& element) {
    // An absent attribute gives 1. The finite test matters because opacities are multiplied down
    // the groups, where one nan would spread to every layer inside.
    const float opacity = element.attribute("opacity").as_float(1);
    return std::isfinite(opacity) ? opacity : 1.0f;
}

// Outline points relative to the object's origin, turned to y up.
std::string pointsWithYUp(const char* editorPoints) {
    // Reads "x,y" pairs until the text ends or a pair is malformed or out of range; the pairs
    // before that point are kept. For example "0,0 32,0 32,16" becomes "0,0 32,0 32,-16". No
    // offset or map height enters here, since the points are relative to the object.
    std::string converted;
    const char* cursor = editorPoints;
    while (*cursor) {
        char* end = nullptr;
        const double x = std::strtod(cursor, &end);
        // strtod leaves end at cursor when it finds no number, so this catches both a missing x
        // and a missing comma.
        if (end == cursor || *end != ',') break;
        cursor = end + 1;
        const double y = std::strtod(cursor, &end);
        if (end == cursor || !inRange(x, kMaxCoordinate) || !inRange(y, kMaxCoordinate)) break;
        cursor = end;
        while (*cursor == ' ') ++cursor;
        if (!converted.empty()) converted += ' ';
        // Zero is handled apart because negating it would give a negative zero, which could be
        // written as "-0".
        converted += formatNumber(x) + "," + formatNumber(y == 0 ? 0 : -y);
    }
    return converted;
}

}  // namespace

bool TMXMapParser::parse(const std::string& tmxFile, TMXMapInfo& info, std::string& problem) {
    // Starting from an empty info keeps an earlier map's layers and tilesets out of this one.
    // After a failure info may still be partly filled, for example with the layers read before a
    // corrupt one.
    info = TMXMapInfo{};
    pugi::xml_document document;
    if (!readXml(tmxFile, document, problem)) return false;
    const pugi::xml_node map = document.child("map");
    if (!map) {
        problem = "has no <map> element";
        return false;
    }
    // The parser holds references to the file name and to info, so it must not outlive this call.
    TMXMapParser parser(tmxFile, info);
    return parser.readMap(map, problem);
}

bool TMXMapParser::readMap(const pugi::xml_node& map, std::string& problem) {
    // A missing orientation counts as orthogonal; any other value is refused, because readObject's
    // conversion of y assumes a rectangular grid.
    const std::string orientation = map.attribute("orientation").as_string("orthogonal");
    if (orientation != "orthogonal") {
        problem = "is " + orientation + "; only orthogonal maps are supported";
        return false;
    }
    if (map.attribute("infinite").as_bool()) {
        problem = "is an infinite map; only fixed-size maps are supported";
        return false;
    }
    NumberPair tiles;
    NumberPair tile;
    // Absent attributes come back as 0 and pass this range test; the next check reports them as a
    // missing size.
    if (!readPair(map, "width", "height", kMaxMapSide, tiles) ||
        !readPair(map, "tilewidth", "tileheight", kMaxTileSide, tile)) {
        problem = "has a map or tile size out of range (at most " + formatNumber(kMaxMapSide) + " tiles and " +
                  formatNumber(kMaxTileSide) + " points a side)";
        return false;
    }
    if (tiles.first <= 0 || tiles.second <= 0 || tile.first <= 0 || tile.second <= 0) {
        problem = "has no map or tile size";
        return false;
    }
    // Sizes are whole tiles and whole points: a tile 0.32 points high makes a map a few points
    // tall under objects placed on the full screen, whose enemies then leave it at once.
    for (const double side : {tiles.first, tiles.second, tile.first, tile.second}) {
        if (side < 1 || std::floor(side) != side) {
            problem = "has a map or tile size that is not a whole number from 1";
            return false;
        }
    }
    // Set before any layer is read: tile layers fall back to the map's size when they name none,
    // and readObject needs both sizes to turn y around.
    m_info.mapSize = Size(static_cast<float>(tiles.first), static_cast<float>(tiles.second));
    m_info.tileSize = Size(static_cast<float>(tile.first), static_cast<float>(tile.second));
    m_info.properties = propertiesOf(map);
    // Tilesets are read in a pass of their own ahead of the layers, so that a tile object without
    // a size finds its tileset wherever the two stand in the file.
    for (const pugi::xml_node& tileset : map.children("tileset")) readTileset(tileset);
    // tileSizeForGid depends on this ascending order. The stable sort keeps tilesets with the same
    // first id in file order, and the lookup then picks the last of them.
    std::stable_sort(m_info.tilesets.begin(), m_info.tilesets.end(),
                     [](const RefPtr<TMXTileset>& a, const RefPtr<TMXTileset>& b) {
                         return a->getFirstGid() < b->getFirstGid();
                     });
    return readLayers(map, Inherited{}, problem);
}

void TMXMapParser::readTileset(const pugi::xml_node& element) {
    TMXTileset::Description description;
    // Taken from the map's own element even for an external tileset, since the first id belongs to
    // the map's numbering and not to the shared tileset file.
    description.firstGid = element.attribute("firstgid").as_uint(1);
    // An external tileset keeps its description in its own file; its image is named relative to it.
    pugi::xml_document external;
    // A pugixml node is a handle into its document's tree. The external document is therefore
    // declared at function level, so that it outlives every use of source below.
    pugi::xml_node source = element;
    std::string describedIn = m_file;
    // as_string(nullptr) tells an absent attribute from a present one: null means the tileset is
    // described inside the map itself.
    if (const char* file = element.attribute("source").as_string(nullptr)) {
        describedIn = FileUtils::shared().fullPathFromRelativeFile(file, m_file);
        std::string problem;
        if (!readXml(describedIn, external, problem) || !external.child("tileset")) {
            // readXml leaves problem empty when the file parsed, so an empty text here means that
            // the root tileset element was not found.
            reportMissingAsset("tileset (" + (problem.empty() ? "no <tileset> element" : problem) + ")", describedIn);
            description.name = file;
            // The tileset is kept although it cannot be drawn. Without it, tileSizeForGid would
            // assign its ids to the tileset before it.
            m_info.tilesets.push_back(TMXTileset::create(description));
            return;
        }
        source = external.child("tileset");
    }
    description.name = source.attribute("name").as_string();
    if (!readTilesetSizes(source, description)) {
        logOnce("tile map " + m_file + ": tileset \"" + description.name +
                "\" has a tile size, spacing, margin or offset out of range (not drawn)");
        m_info.tilesets.push_back(TMXTileset::create(description));
        return;
    }
    if (const char* image = source.child("image").attribute("source").as_string(nullptr)) {
        // Resolved against the file that describes the tileset: for an external tileset that is
        // its own file, which may lie in another folder than the map.
        description.imageName = FileUtils::shared().fullPathFromRelativeFile(image, describedIn);
    } else {
        logOnce("tile map " + m_file + ": tileset \"" + description.name +
                "\" has no single image (image collections are not drawn)");
    }
    m_info.tilesets.push_back(TMXTileset::create(description));
}

bool TMXMapParser::readTilesetSizes(const pugi::xml_node& source, TMXTileset::Description& description) {
    NumberPair tile;
    NumberPair gaps;  // spacing, margin
    NumberPair offset;
    // A tileset without a tileoffset element gives an empty node, whose attributes read as 0, so
    // the offset is then zero.
    const bool valid = readPair(source, "tilewidth", "tileheight", kMaxTileSide, tile) &&
                       readPair(source, "spacing", "margin", kMaxTileSide, gaps) &&
                       readPair(source.child("tileoffset"), "x", "y", kMaxCoordinate, offset);
    // The tile offset is left out of the sign test, since a shift may go either way. A tile size
    // of 0 passes here, and tileSizeForGid then uses the map's tile size.
    if (!valid || tile.first < 0 || tile.second < 0 || gaps.first < 0 || gaps.second < 0) return false;
    description.tileSize = Size(static_cast<float>(tile.first), static_cast<float>(tile.second));
    description.spacing = static_cast<int>(gaps.first);
    description.margin = static_cast<int>(gaps.second);
    description.columns = source.attribute("columns").as_int();
    description.tileCount = source.attribute("tilecount").as_int();
    description.tileOffset = Point(static_cast<float>(offset.first), static_cast<float>(offset.second));
    return true;
}

bool TMXMapParser::readLayers(const pugi::xml_node& parent, const Inherited& inherited, std::string& problem) {
    // Children are handled in document order and groups are entered where they stand, so layers
    // are appended in drawing order across all nesting levels. Elements of other kinds, such as
    // tilesets and properties, are passed over.
    for (const pugi::xml_node& element : parent.children()) {
        const std::string kind = element.name();
        if (kind == "layer") {
            if (!readTileLayer(element, inherited, problem)) return false;
        } else if (kind == "objectgroup") {
            readObjectGroup(element, inherited);
        } else if (kind == "group") {
            // depth counts the groups already around this element, so 32 nested groups are read
            // and the 33rd fails the map.
            if (inherited.depth == kMaxNesting) {
                problem = "has layer groups nested more than " + std::to_string(kMaxNesting) + " deep";
                return false;
            }
            // Working on a copy keeps this group's values away from the siblings that follow it.
            // Offsets add up, opacities multiply (a layer at 0.5 in a group at 0.5 ends at 0.25),
            // and one hidden group hides everything inside it.
            Inherited inner = inherited;
            ++inner.depth;
            inner.offset += offsetOf(element);
            inner.opacity *= opacityOf(element);
            inner.visible = inner.visible && element.attribute("visible").as_bool(true);
            if (!readLayers(element, inner, problem)) return false;
        } else if (kind == "imagelayer") {
            logOnce("tile map " + m_file + ": image layers are not drawn");
        }
    }
    return true;
}

bool TMXMapParser::readTileLayer(const pugi::xml_node& element, const Inherited& inherited, std::string& problem) {
    TMXLayer::Description layer;
    layer.name = element.attribute("name").as_string();
    double columns = 0;
    double rows = 0;
    // A layer without its own width or height takes the map's, already checked in readMap.
    if (!readNumber(element.attribute("width"), kMaxMapSide, m_info.mapSize.width, columns) ||
        !readNumber(element.attribute("height"), kMaxMapSide, m_info.mapSize.height, rows)) {
        problem = "has tile layer \"" + layer.name + "\" with a size out of range";
        return false;
    }
    layer.columns = static_cast<int>(columns);
    layer.rows = static_cast<int>(rows);
    layer.mapTileSize = m_info.tileSize;
    layer.opacity = inherited.opacity * opacityOf(element);
    layer.visible = inherited.visible && element.attribute("visible").as_bool(true);
    layer.offset = inherited.offset + offsetOf(element);
    layer.properties = propertiesOf(element);
    // Tested after the conversion to int, so a width of 0.5, which truncates to 0, is refused as
    // well.
    if (layer.columns <= 0 || layer.rows <= 0) {
        problem = "has tile layer \"" + layer.name + "\" without a size";
        return false;
    }
    std::string dataProblem;
    // Widened before multiplying. With at most 10000 tiles a side there are at most 100 million
    // cells, and four times that, the byte limit used for unpacking, still fits in 32 bits.
    const std::size_t cells = static_cast<std::size_t>(layer.columns) * layer.rows;
    if (!TMXTileData::decode(element.child("data"), cells, layer.gids, dataProblem)) {
        problem = "has tile layer \"" + layer.name + "\" with " + dataProblem;
        return false;
    }
    m_info.layers.push_back(std::move(layer));
    return true;
}

void TMXMapParser::readObjectGroup(const pugi::xml_node& element, const Inherited& inherited) {
    TMXObjectGroup* group = TMXObjectGroup::create(element.attribute("name").as_string());
    readProperties(element, *group->getProperties());
    // Of the inherited values only the offset reaches the objects, added into each one's position;
    // opacity and visibility are not passed on.
    const Point offset = inherited.offset + offsetOf(element);
    for (const pugi::xml_node& object : element.children("object")) {
        group->getObjects()->addObject(readObject(object, offset));
    }
    m_info.objectGroups.push_back(group);
}

Dictionary* TMXMapParser::readObject(const pugi::xml_node& element, Point groupOffset) const {
    Dictionary* object = Dictionary::create();
    object->setString(element.attribute("name").as_string(), "name");
    // Newer editors call the type "class".
    const pugi::xml_attribute type = element.attribute("type");
    object->setString(type ? type.as_string() : element.attribute("class").as_string(), "type");

    // The flip bits sit in the same number as the id and must go before the tileset lookup, or a
    // flipped tile would seem to have a huge id. From here on a gid other than 0 marks a tile
    // object.
    const std::uint32_t gid = element.attribute("gid").as_uint() & ~TMXLayer::kFlipBits;
    NumberPair place;  // x, and y as the editor measures it
    NumberPair extent;
    if (!readPair(element, "x", "y", kMaxCoordinate, place) ||
        !readPair(element, "width", "height", kMaxCoordinate, extent)) {
        logOnce("tile map " + m_file + ": object \"" + element.attribute("name").as_string() +
                "\" has a position or size out of range; read as 0");
        // Position and size are cleared together, because the failed read may have filled some of
        // the four values.
        place = extent = NumberPair{};
    }
    Size size(static_cast<float>(extent.first), static_cast<float>(extent.second));
    // The missing width decides for both sides: the height is replaced by the tile's too.
    if (gid != 0 && !element.attribute("width")) size = tileSizeForGid(gid);
    const double x = place.first + groupOffset.x;
    const double editorY = place.second + groupOffset.y;
    // The editor measures y down from the map's top edge to the object's top-left corner,
    // except for tile objects, whose y is the bottom edge of the tile picture.
    const double mapHeight = static_cast<double>(m_info.mapSize.height) * m_info.tileSize.height;
    // On a map 20 tiles of 32 points high, mapHeight is 640. A rectangle at editor y 100 with
    // height 50 gets 640 - 100 - 50 = 490, while a tile object at y 100 gets 540, as its y already
    // is the bottom edge.
    const double bottom = mapHeight - editorY - (gid != 0 ? 0.0 : size.height);
    object->setString(formatNumber(x), "x");
    object->setString(formatNumber(bottom), "y");
    object->setString(formatNumber(size.width), "width");
    object->setString(formatNumber(size.height), "height");
    if (gid != 0) object->setString(std::to_string(gid), "gid");
    for (const char* outline : {"polygon", "polyline"}) {
        if (const pugi::xml_node shape = element.child(outline)) {
            object->setString(pointsWithYUp(shape.attribute("points").as_string()), "points");
        }
    }

    Dictionary* properties = propertiesOf(element);
    for (const std::string& key : properties->allKeys()) {
        // All reserved names are refused, even those this object lacks, so the presence of "gid"
        // or "points" reliably tells what kind of object it is.
        if (isObjectKey(key)) {
            logOnce("tile map " + m_file + ": object property \"" + key + "\" hides an object attribute; ignored");
            continue;
        }
        object->setObject(properties->objectForKey(key), key);
    }
    return object;
}

Size TMXMapParser::tileSizeForGid(std::uint32_t gid) const {
    // Finds the last tileset whose first id is not above gid. With first ids 1 and 101, gid 100
    // belongs to the first and gid 150 to the second. An id below every first id has no owner and
    // gets the map's tile size.
    const TMXTileset* owner = nullptr;
    for (const auto& tileset : m_info.tilesets) {
        if (tileset->getFirstGid() > gid) break;
        owner = tileset.get();
    }
    return owner && owner->getTileSize().width > 0 ? owner->getTileSize() : m_info.tileSize;
}

}  // namespace eng
