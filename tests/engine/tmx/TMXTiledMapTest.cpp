/*
 * Loads maps through TMXTiledMap::create and checks what comes out: tiles, flip flags, cell
 * positions, properties, and the log lines and missing-asset count of a load that goes wrong. Good
 * maps come mostly from fixture files, while faulty ones are built as strings and written to
 * scratch files just before the load. Cells count rows down from the top but map points measure y
 * up from the bottom, so several tests turn one into the other. A faulty map makes create return
 * null, whereas a missing tileset still gives a map that draws nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/graphics/NullRenderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/tmx/TMXLayer.h"
#include "engine/tmx/TMXObjectGroup.h"
#include "engine/tmx/TMXTiledMap.h"
#include "engine/tmx/TMXTileset.h"
#include "tests/engine/tmx/TmxTestSupport.h"

namespace vorn::test {
namespace {

using eng::Point;
using eng::TMXLayer;
using eng::TMXTiledMap;

// The 4 × 3 grid every grid_*.tmx fixture holds, row 0 at the top; two cells carry flip bits.
const std::vector<std::uint32_t> kGrid = {1, 2, 0, 3, 4, 4, 0, 0, 3, 0, 2, 1};

// The cell under a map point, computed the way the level code does it.
Point tileCoordForPosition(const TMXTiledMap& map, Point mapPoint) {
    // Casting to int drops the fraction, so the result holds for points inside the map. On the 64
    // × 48 grid, point (20, 40) gives column 20 / 16 = 1 and row (48 - 40) / 16 = 0. A point
    // exactly on the lower edge of a cell already counts as the row below: y = 32 gives row 1.
    const eng::Size tile = map.getTileSize();
    return Point(static_cast<float>(static_cast<int>(mapPoint.x / tile.width)),
                 static_cast<float>(static_cast<int>((map.getMapSize().height * tile.height - mapPoint.y) / tile.height)));
}

// TmxTest is a fixture already, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second testing::Test base.
class EncodingTest : public TmxTest, public ::testing::WithParamInterface<const char*> {};

// The parameter is a fixture name. The encodings differ on disk, but each must give the same grid,
// flags and tileset.
TEST_P(EncodingTest, GivesTheSameTilesAndTileset) {
    TMXTiledMap* map = TMXTiledMap::create(GetParam());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getMapSize(), eng::Size(4, 3));
    EXPECT_EQ(map->getTileSize(), eng::Size(16, 16));
    // 4 columns × 16 points by 3 rows × 16 points.
    EXPECT_EQ(map->getContentSize(), eng::Size(64, 48));
    TMXLayer* layer = map->layerNamed("mapm");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getLayerSize(), eng::Size(4, 3));
    std::vector<std::uint32_t> tiles;
    for (int row = 0; row < 3; ++row) {
        // Ids are collected row by row from the top, the order of kGrid. They come back without
        // their flip bits, so the mirrored cell (1, 1) reads as plain 4.
        for (int column = 0; column < 4; ++column) tiles.push_back(layer->tileGIDAt(Point(column, row)));
    }
    EXPECT_EQ(tiles, kGrid);
    EXPECT_EQ(layer->tileFlagsAt(Point(1, 1)), TMXLayer::kFlipHorizontal);
    EXPECT_EQ(layer->tileFlagsAt(Point(3, 2)), TMXLayer::kFlipVertical);
    // Cell (0, 1) holds the same tile 4 as its mirrored neighbour, so the flags belong to the cell
    // and not to the tile.
    EXPECT_EQ(layer->tileFlagsAt(Point(0, 1)), 0u);

    // The assertion on the size guards the front() that follows.
    ASSERT_EQ(map->getTilesets().size(), 1u);
    const eng::TMXTileset& tileset = *map->getTilesets().front();
    EXPECT_EQ(tileset.getName(), "tiles");
    EXPECT_EQ(tileset.getTileSize(), eng::Size(16, 16));
    ASSERT_NE(tileset.getTexture(), nullptr);
    EXPECT_EQ(tileset.getTexture()->getPixelsWide(), 32);
    EXPECT_EQ(eng::missingAssetCount(), 0);
}

// grid_zlib.tmx names its tileset in tiles.tsx rather than embedding it.
INSTANTIATE_TEST_SUITE_P(Tmx, EncodingTest,
                         ::testing::Values("grid_csv.tmx", "grid_base64.tmx", "grid_zlib.tmx", "grid_gzip.tmx"));

using TileLookupTest = TmxTest;

TEST_F(TileLookupTest, CornersHoldTheirTilesAndOutsideIsEmpty) {
    TMXTiledMap* map = TMXTiledMap::create("grid_csv.tmx");
    ASSERT_NE(map, nullptr);
    const TMXLayer* layer = map->layerNamed("mapm");
    ASSERT_NE(layer, nullptr);
    // The cells outside the grid need a check on each axis before any index is formed: (4, 0)
    // taken as 0 × 4 + 4 would land on the first cell of row 1, which holds 4. The column -0.5
    // must be refused before it is cut to 0, where tile 1 stands, and NaN has no integer value at
    // all.
    const struct {
        Point cell;
        std::uint32_t gid;
    } cases[] = {
        {{0, 0}, 1}, {{3, 0}, 3}, {{0, 2}, 3}, {{3, 2}, 1},  // corners (the last one flipped)
        {{2, 0}, 0},                                         // an empty cell
        {{-1, 0}, 0}, {{0, -1}, 0}, {{-0.5f, 0}, 0}, {{4, 0}, 0}, {{0, 3}, 0}, {{100000, 5}, 0},
        {{NAN, 0}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(layer->tileGIDAt(c.cell), c.gid) << "cell (" << c.cell.x << ", " << c.cell.y << ")";
    }
}

TEST_F(TileLookupTest, CellPositionsAndTheLevelsPointToCellRuleAgree) {
    TMXTiledMap* map = TMXTiledMap::create("grid_csv.tmx");
    ASSERT_NE(map, nullptr);
    const TMXLayer* layer = map->layerNamed("mapm");
    // A cell's position is its bottom-left corner, so row 0 of three stands at (3 - 1 - 0) × 16 =
    // 32.
    EXPECT_EQ(layer->positionAt(Point(0, 0)), Point(0, 32));  // the top-left cell
    EXPECT_EQ(layer->positionAt(Point(3, 2)), Point(48, 0));  // the bottom-right cell
    // Every point inside a cell leads back to that cell; the map's top-left and bottom-right
    // corners reach the corner cells.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            const Point corner = layer->positionAt(Point(column, row));
            // The two points stay half a point off the cell's edges, because a point on an edge
            // may belong to the neighbouring cell.
            for (const Point inside : {corner + Point(0.5f, 0.5f), corner + Point(15.5f, 15.5f)}) {
                EXPECT_EQ(tileCoordForPosition(*map, inside), Point(column, row)) << inside.x << ", " << inside.y;
            }
        }
    }
    // y = 48 is the top edge: (48 - 48) / 16 = 0 picks row 0.
    EXPECT_EQ(layer->tileGIDAt(tileCoordForPosition(*map, Point(0, 48))), 1u);
    // 63.9 / 16 cuts to column 3 and 47.9 / 16 to row 2. The exact corner (64, 0) would give cell
    // (4, 3), which is outside the grid.
    EXPECT_EQ(layer->tileGIDAt(tileCoordForPosition(*map, Point(63.9f, 0.1f))), 1u);
}

using MapPropertiesTest = TmxTest;

TEST_F(MapPropertiesTest, EveryKindReadsAsItsTextOnEveryOwner) {
    TMXTiledMap* map = TMXTiledMap::create("objects.tmx");
    ASSERT_NE(map, nullptr);
    const eng::TMXObjectGroup* door = map->objectGroupNamed("door");
    ASSERT_NE(door, nullptr);
    const eng::Dictionary* top = door->objectNamed("top");
    ASSERT_NE(top, nullptr);
    const eng::Dictionary* layerProperties = map->layerNamed("mapm")->getProperties();
    // Each row names an owner, its dictionary and the exact text expected. Numbers and booleans
    // are stored as text too, and the line break in "motto" has to survive.
    const struct {
        const char* owner;
        const eng::Dictionary* properties;
        const char* name;
        const char* text;
    } cases[] = {
        {"map", map->getProperties(), "maptype", "gold"},
        {"map", map->getProperties(), "totaltime", "90"},
        {"map", map->getProperties(), "bird", "5.5"},
        {"map", map->getProperties(), "night", "true"},
        {"map", map->getProperties(), "motto", "first line\nsecond line"},
        {"layer", layerProperties, "blocking", "false"},
        {"group", door->getProperties(), "speed", "1.25"},
        {"object", top, "next", "bottom"},
        {"object", top, "hp", "5"},
        {"object", top, "rotation", "true"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.properties->stringForKey(c.name), c.text) << c.owner << " property " << c.name;
    }
    // The typed getters convert the stored text on request; this assertion guards the dereferences
    // of "totaltime" below.
    ASSERT_NE(map->propertyNamed("totaltime"), nullptr);
    EXPECT_EQ(map->propertyNamed("totaltime")->intValue(), 90);
    EXPECT_FLOAT_EQ(map->propertyNamed("bird")->floatValue(), 5.5f);
    EXPECT_TRUE(map->propertyNamed("night")->boolValue());
    // The word "false" has to read as false, although it is a non-empty string.
    EXPECT_FALSE(map->layerNamed("mapm")->propertyNamed("blocking")->boolValue());
    EXPECT_EQ(door->propertyNamed("speed")->value(), "1.25");
}

TEST_F(MapPropertiesTest, AbsentLayersGroupsAndPropertiesAnswerNone) {
    TMXTiledMap* map = TMXTiledMap::create("objects.tmx");
    ASSERT_NE(map, nullptr);
    // Layers and object groups are looked up separately, and the next line shows that case counts.
    EXPECT_EQ(map->layerNamed("door"), nullptr);  // a group's name is not a layer's
    EXPECT_EQ(map->layerNamed("Mapm"), nullptr);
    EXPECT_EQ(map->objectGroupNamed("gear"), nullptr);
    EXPECT_EQ(map->propertyNamed("moji"), nullptr);
    EXPECT_EQ(map->layerNamed("mapm")->propertyNamed("moji"), nullptr);
    EXPECT_EQ(map->objectGroupNamed("door")->objectNamed("nobody"), nullptr);
    // A group without objects or properties still hands out an empty array and an empty
    // dictionary, not null, so callers can read the counts without a check.
    const eng::TMXObjectGroup* empty = map->objectGroupNamed("waypoint");
    ASSERT_NE(empty, nullptr);
    ASSERT_NE(empty->getObjects(), nullptr);
    EXPECT_EQ(empty->getObjects()->count(), 0u);
    EXPECT_EQ(empty->getProperties()->count(), 0u);
}

// Class properties are read recursively too: members nested beyond 32 deep are left out.
TEST_F(MapPropertiesTest, ClassPropertiesNestedTooDeeplyLoseTheirInnerMembersWithOneLine) {
    // The nest is built from the inside out: "leaf" is wrapped by c0, that by c1, and so on up to
    // c39, which ends up directly below the map.
    std::string properties = R"(<property name="leaf" value="1"/>)";
    for (int i = 0; i < 40; ++i) {
        properties = R"(<property name="c)" + std::to_string(i) + R"(" type="class"><properties>)" + properties +
                     "</properties></property>";
    }
    // The layer names neither itself nor its size and the map gives no orientation, yet the load
    // succeeds.
    writeScratch("deep_properties.tmx", R"(<map width="1" height="1" tilewidth="16" tileheight="16"><properties>)" +
                                            properties +
                                            R"(</properties><layer><data encoding="csv">1</data></layer></map>)");
    TMXTiledMap* map = TMXTiledMap::create("deep_properties.tmx");
    ASSERT_NE(map, nullptr);
    // c39 is the outermost member and within the limit, so it stays. Unlike layer groups nested
    // too deeply, this costs the inner members but not the map.
    EXPECT_NE(map->getProperties()->dictionaryForKey("c39"), nullptr);
    EXPECT_EQ(log.countContaining("nested more than 32 deep"), 1) << log.text();
}

// A map around one tile layer; `data` is the layer's <data> element.
std::string mapWithData(const std::string& data, const std::string& mapAttributes = "orientation=\"orthogonal\"") {
    // The layer has 2 × 2 cells, so complete data holds four ids, or 16 bytes when they are packed
    // as 32-bit numbers.
    return "<?xml version=\"1.0\"?>\n<map " + mapAttributes +
           " width=\"2\" height=\"2\" tilewidth=\"16\" tileheight=\"16\">\n"
           " <tileset firstgid=\"1\" name=\"t\" tilewidth=\"16\" tileheight=\"16\" columns=\"2\">"
           "<image source=\"tiles.png\"/></tileset>\n"
           " <layer name=\"mapm\" width=\"2\" height=\"2\">" + data + "</layer>\n</map>\n";
}

// The label goes into both the scratch file name and the test name, so it must be unique and made
// of letters, digits and underscores. The text is a borrowed pointer; the strings it comes from
// live at namespace scope and last until the program ends.
struct BadMap {
    const char* label;
    const char* text;  // null: no file at all
    const char* reason;
};

class BadMapTest : public TmxTest, public ::testing::WithParamInterface<BadMap> {};

// A bad map must give null, one missing asset and a single log line that holds both the file name
// and the reason.
TEST_P(BadMapTest, FailsTheLoadWithOneLineNamingTheFile) {
    const BadMap& c = GetParam();
    const std::string name = std::string("bad_") + c.label + ".tmx";
    // Without text no file is written, so the load meets a name that does not exist.
    if (c.text) writeScratch(name, c.text);
    EXPECT_EQ(TMXTiledMap::create(name), nullptr);
    EXPECT_EQ(eng::missingAssetCount(), 1);
    // This has to be an assertion, as front() on an empty log would be undefined.
    ASSERT_EQ(log.lines().size(), 1u) << log.text();
    EXPECT_NE(log.lines().front().find(name), std::string::npos) << log.lines().front();
    EXPECT_NE(log.lines().front().find(c.reason), std::string::npos) << log.lines().front();
}

// The layer element is still open when the map element closes.
const std::string kNotXml = "<map width=\"2\"><layer></map>";
const std::string kIsometric = mapWithData("<data encoding=\"csv\">1,2,3,4</data>", "orientation=\"isometric\"");
// The orientation is a valid one here, so the refusal can come only from the infinite attribute.
const std::string kInfinite = mapWithData("<data encoding=\"csv\">1,2,3,4</data>", "orientation=\"orthogonal\" infinite=\"1\"");
const std::string kTooFewCells = mapWithData("<data encoding=\"csv\">1,2,3</data>");
const std::string kBadCsv = mapWithData("<data encoding=\"csv\">1,2,x,4</data>");
const std::string kUnknownEncoding = mapWithData("<data encoding=\"hex\">01020304</data>");
const std::string kZstd = mapWithData("<data encoding=\"base64\" compression=\"zstd\">AQAAAA==</data>");
const std::string kCorruptZlib = mapWithData("<data encoding=\"base64\" compression=\"zlib\">AQIDBAUGBwg=</data>");
// Five ids packed for a layer of four cells: unpacking stops at what the layer holds.
const std::string kTooMuchZlib =
    mapWithData(R"(<data encoding="base64" compression="zlib">eJxjZGBgYETDAABQAAY=</data>)");
// Six bytes make one 32-bit id and leave two over.
const std::string kRaggedBase64 = mapWithData("<data encoding=\"base64\">AQIDBAUG</data>");  // 6 bytes
const std::string kNoSize = "<?xml version=\"1.0\"?><map orientation=\"orthogonal\" tilewidth=\"16\"/>";
std::string readFixture(const std::string& name) {
    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
    // string, with no error at this point.
    std::ifstream file(std::string(VORN_TEST_FIXTURES) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// A map whose sizes are the given attributes (the rest as in every good map).
std::string mapSized(const std::string& sizes) {
    return "<map " + sizes + "><layer><data encoding=\"csv\">1</data></layer></map>";
}
const std::string kNanWidth = mapSized(R"(width="nan" height="1" tilewidth="16" tileheight="16")");
const std::string kInfiniteHeight = mapSized(R"(width="1" height="inf" tilewidth="16" tileheight="16")");
// 1e30 is finite, so a test for NaN and infinity alone would let it through to an integer cast.
const std::string kHugeTile = mapSized(R"(width="1" height="1" tilewidth="1e30" tileheight="16")");
// The map's own size is fine; the layer's width of 3e9 is beyond a 32-bit int, whose largest value
// is 2147483647. Layer sizes therefore need their own range check.
const std::string kHugeLayer = R"(<map width="2" height="2" tilewidth="16" tileheight="16">)"
                               R"(<layer name="mapm" width="3e9" height="2">)"
                               R"(<data encoding="csv">1</data></layer></map>)";
// Read while the globals are initialised, before any test runs.
const std::string kHugeHeightFile = readFixture("bad-files/huge-height.tmx");
// Groups are read recursively; a file nesting them by the thousand would exhaust the stack.
std::string nestedGroups(int depth) {
    // The opening and closing tags balance, so the text is well-formed XML and the depth is what
    // gets it refused.
    std::string map = R"(<map width="1" height="1" tilewidth="16" tileheight="16">)";
    for (int i = 0; i < depth; ++i) map += "<group>";
    map += R"(<layer><data encoding="csv">1</data></layer>)";
    for (int i = 0; i < depth; ++i) map += "</group>";
    return map + "</map>";
}
// 33 groups would already pass the limit of 32; at this depth the reader has to stop on the way
// down and not after recursing to the bottom.
const std::string kDeepGroups = nestedGroups(100000);

// Each reason is a fragment searched for in the log line, so rewording a loader message means
// changing it here too. The lambda turns labels into test names in place of bare indices.
INSTANTIATE_TEST_SUITE_P(
    Tmx, BadMapTest,
    ::testing::Values(BadMap{"missing", nullptr, "cannot be read"}, BadMap{"not_xml", kNotXml.c_str(), "not XML"},
                      BadMap{"isometric", kIsometric.c_str(), "orthogonal"},
                      BadMap{"infinite", kInfinite.c_str(), "infinite"},
                      BadMap{"no_size", kNoSize.c_str(), "size"},
                      BadMap{"few_cells", kTooFewCells.c_str(), "3 tiles where the layer has 4 cells"},
                      BadMap{"bad_csv", kBadCsv.c_str(), "CSV"},
                      BadMap{"hex", kUnknownEncoding.c_str(), "hex"}, BadMap{"zstd", kZstd.c_str(), "zstd"},
                      BadMap{"corrupt_zlib", kCorruptZlib.c_str(), "corrupt zlib"},
                      BadMap{"ragged", kRaggedBase64.c_str(), "32-bit"},
                      BadMap{"too_much_zlib", kTooMuchZlib.c_str(), "unpacks to more than the layer's 4 cells"},
                      BadMap{"nan_width", kNanWidth.c_str(), "size out of range"},
                      BadMap{"infinite_height", kInfiniteHeight.c_str(), "size out of range"},
                      BadMap{"huge_tile", kHugeTile.c_str(), "size out of range"},
                      BadMap{"huge_layer", kHugeLayer.c_str(), "with a size out of range"},
                      BadMap{"huge_height_file", kHugeHeightFile.c_str(), "size out of range"},
                      BadMap{"deep_groups", kDeepGroups.c_str(), "layer groups nested more than 32 deep"}),
    [](const ::testing::TestParamInfo<BadMap>& info) { return std::string(info.param.label); });

// The element is pasted into the map as it stands, and the missing name is the text expected in
// the log.
struct MissingTileset {
    const char* label;
    const char* tilesetElement;
    const char* missingName;
};

class MissingTilesetTest : public TmxTest, public ::testing::WithParamInterface<MissingTileset> {};

// The tile ids belong to the layer, so they stay readable when the tileset cannot supply a
// picture.
TEST_P(MissingTilesetTest, MapStillLoadsDrawsNothingOfItAndSaysSoOnce) {
    const MissingTileset& c = GetParam();
    const std::string name = std::string("lost_") + c.label + ".tmx";
    writeScratch(name, std::string("<?xml version=\"1.0\"?>\n"
                                   "<map orientation=\"orthogonal\" width=\"2\" height=\"1\" tilewidth=\"16\" "
                                   "tileheight=\"16\">\n") +
                           c.tilesetElement +
                           "\n <layer name=\"mapm\" width=\"2\" height=\"1\"><data encoding=\"csv\">1,2</data></layer>\n"
                           "</map>\n");
    // The map is loaded twice under one name, and the count after the loop covers both loads: the
    // second must not log the missing file again.
    for (int load = 0; load < 2; ++load) {
        TMXTiledMap* map = TMXTiledMap::create(name);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->layerNamed("mapm")->tileGIDAt(Point(1, 0)), 2u);
        eng::NullRenderer renderer;
        renderer.beginFrame();
        map->visit(renderer, eng::AffineTransform::identity());
        renderer.endFrame();
        // The layer has two filled cells, so drawing them would have raised the quad count.
        EXPECT_EQ(renderer.getQuads(), 0);
    }
    EXPECT_EQ(log.countContaining(c.missingName), 1) << log.text();
    // A lower bound, since the test leaves open whether the second load counts the asset again.
    EXPECT_GE(eng::missingAssetCount(), 1);
}

// The first case embeds the tileset but lacks its image; the second lacks the tileset file itself,
// so not even a tile size is known from it.
INSTANTIATE_TEST_SUITE_P(
    Tmx, MissingTilesetTest,
    ::testing::Values(
        MissingTileset{"image",
                       "<tileset firstgid=\"1\" name=\"t\" tilewidth=\"16\" tileheight=\"16\" columns=\"2\">"
                       "<image source=\"absent.png\"/></tileset>",
                       "absent.png"},
        MissingTileset{"tileset_file", "<tileset firstgid=\"1\" source=\"absent.tsx\"/>", "absent.tsx"}),
    [](const ::testing::TestParamInfo<MissingTileset>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace vorn::test
