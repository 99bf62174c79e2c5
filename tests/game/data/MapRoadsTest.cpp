#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Classes/data/MapRoads.h"
#include "engine/tmx/TMXTiledMap.h"
#include "tests/engine/tmx/TmxTestSupport.h"

namespace vorn::test {
namespace {

// A 15 × 25 map of 32-point tiles (480 × 800 points) holding the objects given as TMX text.
// Objects are written with the editor's y (down from the top).
std::string mapWith(const std::string& doors, const std::string& waypoints) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" orientation="orthogonal" width="15" height="25" tilewidth="32" tileheight="32">
 <objectgroup name="door">)" +
           doors + R"(</objectgroup>
 <objectgroup name="waypoint">)" +
           waypoints + R"(</objectgroup>
</map>)";
}

// A 32 × 32 waypoint centred on the map point (x, y), y up.
std::string waypoint(const char* name, float x, float y) {
    return "<object name=\"" + std::string(name) + "\" x=\"" + std::to_string(x - 16) + "\" y=\"" +
           std::to_string(800 - y - 16) + "\" width=\"32\" height=\"32\"/>";
}

// A 64 × 64 door centred on the map point (x, y).
std::string door(const char* name, const char* next, float x, float y) {
    return "<object name=\"" + std::string(name) + "\" x=\"" + std::to_string(x - 32) + "\" y=\"" +
           std::to_string(800 - y - 32) + "\" width=\"64\" height=\"64\"><properties><property name=\"next\" value=\"" +
           next + "\"/></properties></object>";
}

class MapRoadsTest : public TmxTest {
protected:
    MapRoads load(const std::string& text) {
        writeScratch("level.tmx", text);
        eng::TMXTiledMap* map = eng::TMXTiledMap::create("level.tmx");
        EXPECT_NE(map, nullptr);
        return map ? MapRoads::read(*map) : MapRoads();
    }
};

TEST_F(MapRoadsTest, RoadsTakeTheirWaypointsByNameInMapOrder) {
    const MapRoads roads = load(mapWith("", waypoint("point1", 100, 700) + waypoint("point2", 200, 600) +
                                                waypoint("point1", 100, 300) + waypoint("point5", 50, 50)));
    ASSERT_EQ(roads.road(1).size(), 2u);
    EXPECT_EQ(roads.road(1)[0], eng::Point(100, 700));
    EXPECT_EQ(roads.road(1)[1], eng::Point(100, 300));
    ASSERT_EQ(roads.road(2).size(), 1u);
    EXPECT_EQ(roads.road(2)[0], eng::Point(200, 600));
    EXPECT_TRUE(roads.road(3).empty());
    EXPECT_TRUE(roads.road(0).empty()) << "roads count from 1";
    EXPECT_TRUE(roads.road(5).empty()) << "point5 is no road";
}

TEST_F(MapRoadsTest, DoorsLeadToTheFirstOtherDoorOfTheirNextName) {
    const MapRoads roads = load(mapWith(door("a", "b", 50, 50) + door("b", "null", 100, 50) + door("c", "c", 150, 50) +
                                            door("d", "zz", 200, 50) + door("e", "b", 250, 50) +
                                            door("b", "", 300, 50),
                                        ""));
    ASSERT_EQ(roads.doors().size(), 6u);
    const struct {
        std::size_t door;
        float exitX;  // 0: leads nowhere
    } cases[] = {{0, 100}, {1, 0}, {2, 0}, {3, 0}, {4, 100}, {5, 0}};
    for (const auto& c : cases) {
        const MapDoor& from = roads.doors()[c.door];
        SCOPED_TRACE(from.name + " -> " + from.next);
        const MapDoor* exit = roads.exitOf(from);
        if (c.exitX == 0) {
            EXPECT_EQ(exit, nullptr);
        } else {
            ASSERT_NE(exit, nullptr);
            EXPECT_EQ(exit->box.midX(), c.exitX) << "the first door of that name in map order";
        }
    }
}

// Road 1 runs down the left side past door a, which leads to b on the right: the enemy walks
// until it comes within reach of a, comes out of b and walks on to the same waypoint. An exit
// door on the way (b, leading nowhere) lets it pass.
TEST_F(MapRoadsTest, WalkedPiecesJumpThroughDoorsAndKeepTheirWaypoint) {
    const MapRoads roads =
        load(mapWith(door("a", "b", 48, 600) + door("b", "null", 400, 300) + door("x", "null", 48, 700),
                     waypoint("point1", 48, 816) + waypoint("point1", 48, 300) + waypoint("point1", 48, 100)));
    const auto pieces = roads.walkedPieces(1);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].first, eng::Point(48, 816));
    EXPECT_EQ(pieces[0].second.x, 48);
    EXPECT_NEAR(pieces[0].second.y, 600 + MapRoads::kDoorReach, 2) << "it goes in at the edge of a's reach";
    EXPECT_EQ(pieces[1].first, eng::Point(400, 300));
    EXPECT_EQ(pieces[1].second, eng::Point(48, 300));
    EXPECT_EQ(pieces[2].first, eng::Point(48, 300));
    EXPECT_EQ(pieces[2].second, eng::Point(48, 100));
}

// Two doors that lead into each other's reach would send an enemy round for ever; the walk
// gives up after a few jumps and still reaches the end of the road.
TEST_F(MapRoadsTest, DoorsLeadingIntoEachOtherDoNotWalkForEver) {
    const MapRoads roads = load(mapWith(door("a", "b", 48, 500) + door("b", "a", 48, 520),
                                        waypoint("point1", 48, 780) + waypoint("point1", 48, 100)));
    const auto pieces = roads.walkedPieces(1);
    ASSERT_FALSE(pieces.empty());
    EXPECT_LT(pieces.size(), 20u);
    EXPECT_EQ(pieces.back().second, eng::Point(48, 100));
}

}  // namespace
}  // namespace vorn::test
