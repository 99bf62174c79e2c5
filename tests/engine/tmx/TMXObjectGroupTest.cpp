#include <gtest/gtest.h>

#include <string>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/tmx/TMXObjectGroup.h"
#include "engine/tmx/TMXTiledMap.h"
#include "tests/engine/tmx/TmxTestSupport.h"

namespace vorn::test {
namespace {

using eng::Dictionary;

using ObjectGroupTest = TmxTest;

// objects.tmx is 10 × 20 tiles of 32 points: 320 × 640 points. The editor measures y down from
// the top; the map reports it up from the bottom.
TEST_F(ObjectGroupTest, ObjectsComeInFileOrderWithBottomLeftPositions) {
    eng::TMXTiledMap* map = eng::TMXTiledMap::create("objects.tmx");
    ASSERT_NE(map, nullptr);
    const eng::TMXObjectGroup* door = map->objectGroupNamed("door");
    ASSERT_NE(door, nullptr);
    const struct {
        const char* name;
        const char* x;
        const char* y;
        const char* width;
        const char* height;
    } expected[] = {
        {"top", "0", "608", "64", "32"},          // touching the top edge
        {"bottom", "256", "0", "64", "32"},       // touching the bottom edge
        {"nosize", "100", "440", "0", "0"},       // no size: the rectangle is its corner
        {"spot", "40", "540", "0", "0"},          // a point is where it is
        {"stamp", "32", "0", "16", "16"},         // a tile object stands on its y; the tileset sizes it
        {"exact", "12.25", "609.25", "8", "20.25"},
        {"fence", "50", "580", "0", "0"},         // an outline's origin
        {"top", "1", "634", "3", "4"},            // a second object of the same name
    };
    const eng::Array* objects = door->getObjects();
    ASSERT_EQ(objects->count(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Dictionary* object = objects->objectAtIndexAs<Dictionary>(i);
        ASSERT_NE(object, nullptr);
        const auto& e = expected[i];
        EXPECT_EQ(object->stringForKey("name"), e.name) << "object " << i;
        EXPECT_EQ(object->stringForKey("x"), e.x) << e.name;
        EXPECT_EQ(object->stringForKey("y"), e.y) << e.name;
        EXPECT_EQ(object->stringForKey("width"), e.width) << e.name;
        EXPECT_EQ(object->stringForKey("height"), e.height) << e.name;
    }
    EXPECT_EQ(door->objectNamed("top"), objects->objectAtIndex(0));
}

TEST_F(ObjectGroupTest, ObjectsCarryTheirTypeShapeAndCustomProperties) {
    eng::TMXTiledMap* map = eng::TMXTiledMap::create("objects.tmx");
    ASSERT_NE(map, nullptr);
    const eng::TMXObjectGroup* door = map->objectGroupNamed("door");
    const Dictionary* top = door->objectNamed("top");
    EXPECT_EQ(top->allKeys(),
              (std::vector<std::string>{"name", "type", "x", "y", "width", "height", "next", "hp", "rotation"}));
    EXPECT_EQ(top->stringForKey("type"), "portal");
    EXPECT_EQ(door->objectNamed("exact")->stringForKey("type"), "note");  // newer files write "class"
    EXPECT_EQ(door->objectNamed("bottom")->stringForKey("type"), "");
    EXPECT_EQ(door->objectNamed("stamp")->stringForKey("gid"), "2");
    EXPECT_EQ(door->objectNamed("fence")->stringForKey("points"), "0,0 10,-20 -5,-8");
}

TEST_F(ObjectGroupTest, GroupOffsetsMoveTheirObjects) {
    // "actor" sits in a layer group moved 10 right and 20 up.
    eng::TMXTiledMap* map = eng::TMXTiledMap::create("objects.tmx");
    ASSERT_NE(map, nullptr);
    const eng::TMXObjectGroup* actor = map->objectGroupNamed("actor");
    ASSERT_NE(actor, nullptr);
    const Dictionary* vorn = actor->objectNamed("vorn");
    ASSERT_NE(vorn, nullptr);
    EXPECT_EQ(vorn->stringForKey("x"), "110");
    EXPECT_EQ(vorn->stringForKey("y"), "320");
}

// Numbers no map editor writes (not finite, or far beyond any map) would overflow the casts
// that place objects and cut tiles: each owner says so once and the map still loads.
TEST_F(ObjectGroupTest, OutOfRangeNumbersReadAsZeroOrLeaveTheTilesetUndrawnWithOneLineEach) {
    writeScratch("odd_numbers.tmx", R"(<map width="2" height="1" tilewidth="16" tileheight="16">
 <tileset firstgid="1" name="wide" tilewidth="inf" tileheight="16" columns="2"><image source="tiles.png"/></tileset>
 <layer name="mapm" width="2" height="1"><data encoding="csv">1,2</data></layer>
 <objectgroup name="door">
  <object name="far" x="1e300" y="4" width="8" height="8"/>
  <object name="hollow" x="4" y="4" width="nan" height="8"/>
  <object name="fence" x="4" y="4"><polygon points="0,0 1e300,5 6,7"/></object>
 </objectgroup>
</map>)");
    eng::TMXTiledMap* map = eng::TMXTiledMap::create("odd_numbers.tmx");
    ASSERT_NE(map, nullptr);
    const eng::TMXObjectGroup* door = map->objectGroupNamed("door");
    for (const char* name : {"far", "hollow"}) {
        const Dictionary* object = door->objectNamed(name);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_EQ(object->stringForKey("x"), "0") << name;
        EXPECT_EQ(object->stringForKey("width"), "0") << name;
        EXPECT_EQ(log.countContaining(std::string("object \"") + name + "\" has a position or size out of range"), 1)
            << log.text();
    }
    EXPECT_EQ(door->objectNamed("fence")->stringForKey("points"), "0,0") << "the outline stops at the bad point";
    EXPECT_EQ(log.countContaining("tileset \"wide\" has a tile size"), 1) << log.text();
    EXPECT_EQ(log.lines().size(), 3u) << log.text();
}

}  // namespace
}  // namespace vorn::test
