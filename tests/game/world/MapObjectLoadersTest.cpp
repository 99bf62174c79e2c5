// What the level world builds from its map's object groups: roads, doors, markers, the Vorn,
// road arrows, and the props' records and counts.

#include <gtest/gtest.h>

#include "Classes/objects/Gear4FlyBirds.h"
#include "Classes/objects/Gear4Vorn.h"
#include "Classes/objects/Gear4Wall.h"
#include "Classes/objects/StarNode.h"
#include "Classes/objects/SunchineNode.h"
#include "Classes/world/Door.h"
#include "Classes/world/GameWorldLayer.h"
#include "Classes/world/MapObject.h"
#include "Classes/world/PropTable.h"
#include "Classes/world/Waypoint.h"
#include "engine/base/Dictionary.h"
#include "engine/graphics/Sprite.h"
#include "engine/tmx/TMXTiledMap.h"
#include "tests/game/world/GoldRun.h"
#include "tests/game/world/WorldFixture.h"

namespace {

using vorn::test::LevelMapText;

// Builds level worlds from maps written as text and compares the doors, roads, markers and props
// that come out with the objects that went in. The map writer takes rectangles with a bottom-left
// origin and turns their y over for the map text, so expected positions are the same rectangles'
// centres. A world is checked for null before it is used. The record and table tests near the end
// build no world and ask PropTable directly, and the award test needs no fixture either.
class MapObjectLoadersTest : public vorn::test::WorldFixture {};

// The points of a road, first to last, following the chain of next waypoints.
std::vector<eng::Point> walk(const eng::Array& road) {
    std::vector<eng::Point> points;
    // Follows the links between waypoints rather than the array's order, so a road whose array is
    // right but whose chain is broken still fails the comparison.
    for (const Waypoint* at = road.objectAtIndexAs<Waypoint>(0); at; at = at->getNextWayPoint()) {
        points.push_back(at->getMyPoint());
        // The check comes after the push, so a looped chain returns one point more than the road
        // holds: a two-point road gives three. The comparison then fails instead of the test
        // hanging.
        if (points.size() > road.count()) break;  // a loop in the chain
    }
    return points;
}

// The map's children that are road arrows, in the order they were added.
std::vector<const eng::Node*> roadArrows(const GameWorldLayer& world) {
    std::vector<const eng::Node*> arrows;
    for (const eng::Node* child : world.getTiledMap()->getChildren()) {
        // Arrows are told apart by their z order alone, so another map child placed at kRoadArrowZ
        // would be counted as one. The pointers are borrowed from the map and are good only while
        // it lives.
        if (child->getZOrder() == GameWorldLayer::kRoadArrowZ) arrows.push_back(child);
    }
    return arrows;
}

// Counts by type, among the map's direct children only. The cast gives null for another kind of
// node, so each child adds 0 or 1.
int sunshineMarkers(const GameWorldLayer& world) {
    int markers = 0;
    for (const eng::Node* child : world.getTiledMap()->getChildren()) markers += dynamic_cast<const SunchineNode*>(child) != nullptr;
    return markers;
}

TEST_F(MapObjectLoadersTest, RoadsFollowTheMapsOrderOfTheirPoints) {
    // The two point1 objects have a point2 between them, so road 1 must gather its points by name
    // and link A straight to C. The names point5 and road belong to no road.
    GameWorldLayer* world = build(LevelMapText()
                                      .add("waypoint", {"point1", 0, 0, 20, 20})      // A
                                      .add("waypoint", {"point2", 100, 100, 20, 40})  // B
                                      .add("waypoint", {"point1", 200, 300, 10, 10})  // C
                                      .add("waypoint", {"point5", 50, 50, 10, 10})
                                      .add("waypoint", {"road", 60, 60, 10, 10})
                                      .add("waypoint", {"point4", 400, 700, 0, 0}));
    ASSERT_NE(world, nullptr);
    // Each point is its rectangle's centre: A is (0 + 10, 0 + 10), and C is (200 + 5, 300 + 5) =
    // (205, 305).
    EXPECT_EQ(walk(*world->getRoad(1)), (std::vector<eng::Point>{{10, 10}, {205, 305}}));
    EXPECT_EQ(walk(*world->getRoad(2)), (std::vector<eng::Point>{{110, 120}}));
    // A road from 1 to 4 without points is an empty array, while a number outside that range gives
    // null, as the checks for 0 and 5 show. Callers have to tell the two apart.
    EXPECT_EQ(world->getRoad(3)->count(), 0u);
    // An object without size is its own centre, so the point stays at (400, 700).
    EXPECT_EQ(walk(*world->getRoad(4)), (std::vector<eng::Point>{{400, 700}}));
    EXPECT_EQ(world->getRoad(0), nullptr);
    EXPECT_EQ(world->getRoad(5), nullptr);

    const auto* first = world->getRoad(1)->objectAtIndexAs<Waypoint>(0);
    EXPECT_EQ(first->getParent(), world->getTiledMap());
    EXPECT_EQ(first->getZOrder(), GameWorldLayer::kWaypointZ);
    EXPECT_EQ(first->getGameMap(), world->getTiledMap());
}

TEST_F(MapObjectLoadersTest, DoorsLeadToTheFirstOtherDoorOfTheirNextName) {
    struct Door_ {
        const char* name;
        const char* next;
        int leadsTo;  // index in map order, -1 for no portal
    };
    // The position of a row is the door's index in the built array, and leadsTo refers to those
    // indexes. Inserting or moving a row means renumbering the others. Door a needs b, which comes
    // later in the map, while both doors named g point back to f, so links must work in both
    // directions.
    const Door_ doors[] = {
        {"a", "b", 1},     // a leads to b
        {"b", "null", -1}, // b is no portal
        {"c", "c", -1},    // a door naming itself leads nowhere
        {"d", "zz", -1},   // no door of that name
        {"e", "", -1},
        {"f", "g", 6},     // the first of two doors named g
        {"g", "f", 5},
        {"g", "f", 5},
    };
    LevelMapText map;
    for (std::size_t i = 0; i < std::size(doors); ++i) {
        map.add("door", {doors[i].name, 32.0f * static_cast<float>(i), 64, 32, 48, {{"next", doors[i].next}}});
    }
    GameWorldLayer* world = build(map);
    ASSERT_NE(world, nullptr);
    const eng::Array& built = *world->getDoorArray();
    // Must hold before the loop, which uses the same index for the table and the built array.
    ASSERT_EQ(built.count(), std::size(doors));
    for (std::size_t i = 0; i < std::size(doors); ++i) {
        const Door* door = built.objectAtIndexAs<Door>(i);
        EXPECT_EQ(door->getName(), doors[i].name);
        EXPECT_EQ(door->getNextName(), doors[i].next);
        const Door* expected = doors[i].leadsTo < 0 ? nullptr : built.objectAtIndexAs<Door>(doors[i].leadsTo);
        // Compares addresses, because the two doors named g cannot be told apart by name: f must
        // lead to index 6 and not 7.
        EXPECT_EQ(door->getNextDoor(), expected) << "door " << i << " (" << doors[i].name << ")";
        EXPECT_EQ(door->getParent(), world->getTiledMap());
    }
    // The map is 25 * 32 = 800 high, so this door is written with y = 800 - 64 - 48 = 688, and the
    // loader has to turn it back to 64.
    EXPECT_EQ(built.objectAtIndexAs<Door>(0)->getBox(), eng::Rect(0, 64, 32, 48));
}

TEST_F(MapObjectLoadersTest, ActorsBecomeMarkersArrowsAndTheVorn) {
    // The map text already holds the vorn object, which is why getVorn is expected although no
    // such actor is added here. The unknown name at the end must produce no star or sunshine
    // marker and no missing asset.
    GameWorldLayer* world = build(LevelMapText()
                                      .add("actor", {"xingxing", 100, 200, 40, 40})
                                      .add("actor", {"xingxing", 300, 200, 40, 40})
                                      .add("actor", {"yangguang", 200, 400, 20, 20})
                                      .add("actor", {"somethingelse", 0, 0, 10, 10}));
    ASSERT_NE(world, nullptr);
    const eng::Array& stars = *world->getStarArray();
    ASSERT_EQ(stars.count(), 2u);
    // Centre of the first rectangle: (100 + 20, 200 + 20). The stars keep the map's order.
    EXPECT_EQ(stars.objectAtIndexAs<StarNode>(0)->getSprite()->getPosition(), eng::Point(120, 220));
    EXPECT_EQ(stars.objectAtIndexAs<StarNode>(1)->getSprite()->getPosition(), eng::Point(320, 220));
    EXPECT_EQ(sunshineMarkers(*world), 1);
    ASSERT_NE(world->getVorn(), nullptr);
    EXPECT_EQ(eng::missingAssetCount(), 0) << m_log.text();
}

TEST_F(MapObjectLoadersTest, RoadArrowsTurnToTheirDirection) {
    LevelMapText map;
    // Expected rotation in degrees for directions 1 to 4, so direction d is found at index d - 1.
    const float turns[] = {180, 0, 90, -90};
    for (int direction = 1; direction <= 4; ++direction) {
        map.add("actor", {"jiantou", 64.0f * static_cast<float>(direction), 96, 32, 32,
                          {{"Direction", std::to_string(direction)}}});
    }
    GameWorldLayer* world = build(map);
    ASSERT_NE(world, nullptr);
    const std::vector<const eng::Node*> arrows = roadArrows(*world);
    // Stops the test on a wrong count, since the loop below reads turns with the arrow's index and
    // would run past its four entries.
    ASSERT_EQ(arrows.size(), 4u);
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        // Arrow i carries direction i + 1 and was placed at x = 64 * (i + 1), so the first centre
        // is (64 + 16, 96 + 16) = (80, 112).
        EXPECT_EQ(arrows[i]->getPosition(), eng::Point(64.0f * static_cast<float>(i + 1) + 16, 112)) << i;
        EXPECT_FLOAT_EQ(arrows[i]->getRotation(), turns[i]) << "direction " << i + 1;
        EXPECT_EQ(arrows[i]->numberOfRunningActions(), 1) << i;
    }
    EXPECT_EQ(eng::missingAssetCount(), 0) << m_log.text();
}

TEST_F(MapObjectLoadersTest, AGoldRunHasMarkersAndPropsButNoVornWireOrArrows) {
    // Held in a named local so that it lives until the test ends. An unnamed temporary would be
    // destroyed at the semicolon, before the world is built.
    const vorn::test::GoldRun goldRun;
    // The chained calls return a reference to a temporary, so the map is taken by value here;
    // binding a reference instead would leave it dangling after this statement.
    const LevelMapText map = LevelMapText()
                                 .property("maptype", "gold")
                                 .add("actor", {"xingxing", 100, 200, 40, 40})
                                 .add("actor", {"yangguang", 200, 400, 20, 20})
                                 .add("actor", {"jiantou", 64, 64, 32, 32, {{"Direction", "1"}}})
                                 .add("gear", {"ware", 0, 100, 32, 32})
                                 .add("collactor", {"baoxiang", 0, 0, 32, 32})
                                 .add("collactor", {"baoxiang", 64, 0, 32, 32});
    // Whatever level it was asked for, a gold run plays the gold map.
    writeMap(map, "maps/scheme1/map0_0.tmx");
    // The map passed in has no stars or collactor objects, so the counts below can come only from
    // the gold map.
    GameWorldLayer* world = build(LevelMapText());
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->getTiledMap()->getFileName(), "maps/scheme1/map0_0.tmx");
    // The gold map's text contains a vorn object and a jiantou too, so their absence shows that
    // the loaders pass over them in a gold run.
    EXPECT_EQ(world->getVorn(), nullptr);
    EXPECT_EQ(world->getStarArray()->count(), 1u);
    EXPECT_EQ(world->getCollactorTotal(), 2);
    EXPECT_TRUE(roadArrows(*world).empty());
    EXPECT_EQ(sunshineMarkers(*world), 1);
    EXPECT_FALSE(m_log.anyContaining("\"ware\""));
    EXPECT_EQ(eng::missingAssetCount(), 0) << m_log.text();
}

TEST_F(MapObjectLoadersTest, EveryCollactorObjectCountsTowardsClearingTheLevel) {
    GameWorldLayer* world = build(LevelMapText()
                                      .add("collactor", {"qiang", 0, 0, 32, 32, {{"hp", "5"}}})
                                      .add("collactor", {"liwu", 64, 0, 32, 32})
                                      .add("collactor", {"leiyun", 128, 0, 32, 32})
                                      .add("collactor", {"flowerpot", 192, 0, 32, 32})
                                      .add("collactor", {"TNT", 256, 0, 32, 32}));
    ASSERT_NE(world, nullptr);
    // The flowerpot has no prop behind it but still counts: the total is 5 while the gear array
    // below holds 4.
    EXPECT_EQ(world->getCollactorTotal(), 5);
    EXPECT_EQ(world->getCollactorLeft(), 5);
    EXPECT_FALSE(world->getGamingInfo().isClearAllGear);
    // The walls, props and the thunder cloud stand in map order with their identities; only the
    // walls and props know the world layer.
    const std::pair<int, const char*> identities[] = {{101, "wall"}, {100, "liwu"}, {100, ""}, {100, "TNT"}};
    ASSERT_EQ(world->getGearArray()->count(), std::size(identities));
    for (std::size_t i = 0; i < std::size(identities); ++i) {
        auto* entity = world->getGearArray()->objectAtIndexAs<GearEnity>(i);
        ASSERT_NE(entity, nullptr);
        EXPECT_EQ(entity->getUserInfo().kind, identities[i].first);
        EXPECT_EQ(entity->getUserInfo().name, identities[i].second);
        if (auto* wall = dynamic_cast<Gear4Wall*>(entity)) {
            EXPECT_EQ(wall->getGameWorldLayer(), world);
        }
    }
    EXPECT_NE(dynamic_cast<Gear4FlyBirds*>(world->getGearArray()->objectAtIndexAs<GearEnity>(2)), nullptr);
    // The object's hp of 5 becomes the life of the built wall.
    EXPECT_EQ(world->getGearArray()->objectAtIndexAs<Gear4Wall>(0)->getLife(), 5);
    // The message gives the object's centre, (192 + 16, 0 + 16), and not its corner.
    EXPECT_TRUE(m_log.anyContaining("prop the level knows: maps/test.tmx (flowerpot at (208, 16))")) << m_log.text();
    EXPECT_EQ(eng::missingAssetCount(), 1);

    // A second world in the same test shows that the counts start from zero and the earlier 5 is
    // not carried over.
    GameWorldLayer* empty = build(LevelMapText());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getCollactorTotal(), 0);
    EXPECT_EQ(empty->getCollactorLeft(), 0);
}

// A "collactor" object read into its record, through the same reader the loaders use.
ENTIY_DATA recordOf(const char* name, std::vector<std::pair<const char*, const char*>> properties) {
    // Numbers are stored as text, the way map properties arrive. The y here is already measured
    // from the bottom, so the centre is (100 + 20, 200 + 30) = (120, 230).
    eng::Dictionary* object = eng::Dictionary::create();
    object->setString(name, "name");
    object->setString("100", "x");
    object->setString("200", "y");
    object->setString("40", "width");
    object->setString("60", "height");
    for (const auto& [key, value] : properties) object->setString(value, key);
    const std::string mapFile = "maps/test.tmx";
    const PropRow* row = PropTable::find(name);
    // A fatal assertion cannot be used in a function that returns a value, so an unknown name is
    // only recorded as a failure, and the return below must guard against the null row itself.
    EXPECT_NE(row, nullptr) << name;
    return row ? PropTable::recordFor(MapObject(*object, mapFile), *row) : ENTIY_DATA();
}

TEST_F(MapObjectLoadersTest, PropRecordsCarryTheObjectsNumbers) {
    const ENTIY_DATA wall = recordOf("qiang", {{"hp", "5"}, {"goldNum", "20"}, {"dropID", "3"}, {"dropNum", "2"}});
    EXPECT_EQ(wall.kind, 101);
    EXPECT_EQ(wall.imageName, "qiang.png");
    EXPECT_EQ(wall.position, eng::Point(120, 230));
    EXPECT_EQ(wall.hp, 5);
    EXPECT_EQ(wall.goldNum, 20);
    // The award type is derived from dropID: 3 gives 4, by the rule the AwardType test checks. The
    // object's dropNum of 2 fills both awardNum and dropNum.
    EXPECT_EQ(wall.awardType, 4);
    EXPECT_EQ(wall.awardNum, 2);
    EXPECT_EQ(wall.dropId, 3);
    EXPECT_EQ(wall.dropNum, 2);
    EXPECT_EQ(wall.animationMode, 0);
    EXPECT_TRUE(wall.animationName.empty());
    EXPECT_EQ(wall.damageValue, 0);

    // Properties the object leaves out read as 0.
    const ENTIY_DATA bare = recordOf("liwu", {});
    EXPECT_EQ(bare.kind, 100);
    EXPECT_EQ(bare.hp, 0);
    EXPECT_EQ(bare.goldNum, 0);

    const ENTIY_DATA tnt = recordOf("TNT", {{"damageValue", "7"}, {"rangeValue", "90"}, {"hp", "1x"}});
    EXPECT_EQ(tnt.damageValue, 7);
    EXPECT_EQ(tnt.rangeValue, 90);
    EXPECT_EQ(tnt.hp, 1);  // leading digits, as the map's numbers have always been read
    // The property is given but not taken over: whether damageValue counts depends on the kind of
    // prop, and the TNT above does keep its 7.
    EXPECT_EQ(recordOf("qiangti", {{"damageValue", "7"}}).damageValue, 0);

    // The object has no properties of its own, so the image, animation and callback flag follow
    // from its name alone.
    const ENTIY_DATA cloud = recordOf("leiyun", {});
    EXPECT_EQ(cloud.imageName, "actor_leiyun1.png");
    EXPECT_EQ(cloud.animationName, "leiyun_anim");
    EXPECT_EQ(cloud.animationMode, 1);
    EXPECT_TRUE(cloud.callbackAfterAnimation);
    EXPECT_EQ(eng::missingAssetCount(), 0);
}

TEST_F(MapObjectLoadersTest, PropTableKnowsEachKindAndRecordName) {
    struct Case {
        const char* name;
        int kind;
        const char* recordName;
    };
    for (const Case& c : {Case{"qiangti", 101, "wall"}, Case{"qiang2", 101, "wall"}, Case{"jinqiang", 101, "wall"},
                          Case{"liwu", 100, "liwu"}, Case{"feiji", 100, "feiji"}, Case{"chengbao", 100, "chengbao"},
                          Case{"TNT", 100, "TNT"}, Case{"xiaosongshu", 100, ""}, Case{"leiyun", 100, ""}}) {
        const PropRow* row = PropTable::find(c.name);
        // Ends the test on an unknown name, because the next checks dereference the row.
        ASSERT_NE(row, nullptr) << c.name;
        EXPECT_EQ(row->kind, c.kind) << c.name;
        EXPECT_STREQ(row->recordName, c.recordName) << c.name;
    }
    // Lookup is case-sensitive: qiang is a known prop, as the record test shows, but Qiang is not.
    EXPECT_EQ(PropTable::find("Qiang"), nullptr);
    EXPECT_EQ(PropTable::find(""), nullptr);
}

TEST(AwardType, DropIdsOneToTwelveGiveTheNextKindAndOthersNone) {
    struct Case {
        int dropId, award;
    };
    // Covers both edges of the range: 1 and 12 give 2 and 13, while their outer neighbours 0 and
    // 13 give 0, meaning no award.
    for (const Case& c : {Case{-1, 0}, Case{0, 0}, Case{1, 2}, Case{3, 4}, Case{12, 13}, Case{13, 0}, Case{99, 0}})
        EXPECT_EQ(GameWorldLayer::getAwardTypebyId(c.dropId), c.award) << c.dropId;
}

}  // namespace
