// Building a level world from its map: the physics field, the coordinate helpers, the timers the
// map's properties switch on, and what bad maps do.

#include "Classes/world/GameWorldLayer.h"

#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <gtest/gtest.h>

#include "Classes/shell/MessageNames.h"
#include "Classes/world/MyContractListener.h"
#include "Classes/world/PhysicsUnits.h"
#include "Classes/world/PhysicsWorld.h"
#include "engine/base/Random.h"
#include "engine/events/NotificationCenter.h"
#include "engine/events/TouchDispatcher.h"
#include "engine/tmx/TMXTiledMap.h"
#include "tests/game/world/GoldRun.h"
#include "tests/game/world/WorldFixture.h"

namespace {

using vorn::test::LevelMapText;

// Each test writes its own map text and gets a world from build(). The result is asserted before
// use, because an ASSERT ends the test at once while an EXPECT would run on into a null pointer.
class GameWorldLayerTest : public vorn::test::WorldFixture {};

// The x of each side edge of the ground body, in points, with its vertical span checked.
std::vector<float> sideEdges(GameWorldLayer& world, float mapHeight) {
    // The checks in here are EXPECTs because GoogleTest's ASSERT macros cannot be used in a
    // function that returns a value.
    std::vector<float> xs;
    for (b2Fixture* fixture = world.getGroundBody()->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        // The static cast relies on the ground body carrying edge shapes only. A fixture of
        // another shape added to it would be misread here.
        const auto* edge = static_cast<const b2EdgeShape*>(fixture->GetShape());
        EXPECT_EQ(edge->m_vertex1.x, edge->m_vertex2.x);
        // Taking the lower and the higher end makes the check independent of the direction in
        // which the edge was drawn.
        EXPECT_FLOAT_EQ(physics::toPoints(std::min(edge->m_vertex1.y, edge->m_vertex2.y)), 0);
        EXPECT_FLOAT_EQ(physics::toPoints(std::max(edge->m_vertex1.y, edge->m_vertex2.y)), mapHeight);
        EXPECT_EQ(fixture->GetFilterData().categoryBits, 0x0002);
        // Box2D needs both fixtures to accept each other. A stone with category 1 and mask 0xFFFF
        // therefore meets these edges, while one with category 4 passes through, because mask 1
        // leaves it out.
        EXPECT_EQ(fixture->GetFilterData().maskBits, 0x0001);
        EXPECT_FLOAT_EQ(fixture->GetFriction(), 0.2f);
        xs.push_back(physics::toPoints(edge->m_vertex1.x));
    }
    // The fixture list runs from newest to oldest, so the values are sorted to put the left edge
    // first.
    std::sort(xs.begin(), xs.end());
    return xs;
}

TEST_F(GameWorldLayerTest, SideEdgesFrameTheScreenWidthAtTheMapsCentre) {
    struct Case {
        int columns, rows, tile;
        float left, right;
    };
    // The edges stand 240 points either side of the map's middle. 15 x 32 is 480 wide with its
    // middle at 240, giving 0 and 480; 25 x 24 is 600 wide with its middle at 300, giving 60 and
    // 540.
    for (const Case& c : {Case{15, 25, 32, 0, 480}, Case{25, 25, 24, 60, 540}}) {
        GameWorldLayer* world = build(LevelMapText(c.columns, c.rows, c.tile));
        ASSERT_NE(world, nullptr);
        // Comparing the whole vector also proves that the ground has exactly two edges.
        EXPECT_EQ(sideEdges(*world, static_cast<float>(c.rows * c.tile)), (std::vector<float>{c.left, c.right}))
            << c.columns << " x " << c.tile;
        b2World& physics = world->getPhysicsWorld()->getWorld();
        EXPECT_EQ(physics.GetGravity(), b2Vec2(0, 0));
        EXPECT_TRUE(physics.GetContinuousPhysics());
        // The ground is the one body in a level whose map text adds nothing else.
        EXPECT_EQ(physics.GetBodyCount(), 1);
    }
}

TEST_F(GameWorldLayerTest, LayerAndMapSitAtTheOriginAndTheLayerTakesTheMapsSize) {
    GameWorldLayer* world = build(LevelMapText(15, 40));
    ASSERT_NE(world, nullptr);
    // Tiles are 32 points here, so 15 columns make 480 and 40 rows make 1280.
    EXPECT_EQ(world->getContentSize(), eng::Size(480, 1280));
    EXPECT_EQ(world->getPosition(), eng::Point(0, 0));
    EXPECT_EQ(world->getTiledMap()->getPosition(), eng::Point(0, 0));
    EXPECT_EQ(world->getTiledMap()->getParent(), world);
    // The combo banner waits just above the field, off screen.
    const eng::Node* banner = world->getChildByTag(GameWorldLayer::kComboBannerTag);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->getPosition(), eng::Point(0, 1280));
    EXPECT_EQ(banner->getChildrenCount(), 1);
    EXPECT_TRUE(eng::TouchDispatcher::shared().hasDelegate(world));
    // The log is printed when this fails, so that it names the missing asset.
    EXPECT_EQ(eng::missingAssetCount(), 0) << m_log.text();
}

TEST_F(GameWorldLayerTest, TileCoordsCountRowsFromTheTopOfTheMap) {
    GameWorldLayer* world = build(LevelMapText(15, 25));
    ASSERT_NE(world, nullptr);
    struct Case {
        eng::Point map, tile;
    };
    // The column is x / 32 and the row is (800 - y) / 32, both rounded down. (479, 1) gives 14.97
    // and 24.97, so tile (14, 24); (31.9, 768.1) stays just inside tile (0, 0), while (32, 768) is
    // already (1, 1).
    for (const Case& c : {Case{{0, 800}, {0, 0}}, Case{{479, 1}, {14, 24}}, Case{{32, 768}, {1, 1}},
                          Case{{31.9f, 768.1f}, {0, 0}}, Case{{240, 400}, {7, 12}}}) {
        EXPECT_EQ(world->tileCoordForPosition(c.map), c.tile) << c.map.x << ", " << c.map.y;
    }
}

TEST_F(GameWorldLayerTest, BlackHoleIsRefusedWhereItsLayerHasNoTile) {
    struct Case {
        const char* what;
        LevelMapText map;
        eng::Point drop;
    };
    // The two drops outside the map lie next to a marked tile on purpose. x = -10 gives column
    // -0.31 and y = 801 gives row -0.03; cut towards zero, both would land on the marked tile and
    // be accepted. The first drop, (100, 100), is column 3, row 21, far from the marked (7, 12).
    const Case cases[] = {
        {"empty tile", LevelMapText().blackHoleTile(7, 12), {100, 100}},
        {"left of the map", LevelMapText().blackHoleTile(0, 12), {-10, 400}},
        {"above the map", LevelMapText().blackHoleTile(7, 0), {240, 801}},
        {"no black-hole layer", LevelMapText().withoutBlackHoleLayer(), {240, 400}},
    };
    for (const Case& c : cases) {
        GameWorldLayer* world = build(c.map);
        ASSERT_NE(world, nullptr) << c.what;
        // Counted before the attempt, so that the check below shows a refused drop adds no node to
        // the map.
        const int children = world->getTiledMap()->getChildrenCount();
        EXPECT_FALSE(world->isTileCanPutHeidong(c.drop)) << c.what;
        EXPECT_EQ(world->getAccelMode(), 0) << c.what;
        EXPECT_EQ(world->getTiledMap()->getChildrenCount(), children) << c.what;
        EXPECT_FALSE(world->isAccelerometerEnabled()) << c.what;
    }
}

// Which timers a level's map properties start, for the level being played.
TEST_F(GameWorldLayerTest, MapPropertiesStartTheirTimersOnlyWhereTheLevelAllowsThem) {
    struct Case {
        const char* property;
        int chapter, level;
        const char* timerLine;  // null: the timer must never fire
        double firstAfter;
    };
    // Birds start at level 1-5 and ink at 1-6. Ink first comes after 5 s in chapter 1 and after 2
    // s in chapters 2 and 3; in chapter 4 the property starts nothing.
    const Case cases[] = {
        {"bird", 1, 4, nullptr, 0},         {"bird", 1, 5, "bird timer", 10},  {"bird", 2, 1, "bird timer", 10},
        {"moji", 1, 5, nullptr, 0},
        {"moji", 1, 6, "ink timer", 5},     {"moji", 2, 3, "ink timer", 2},    {"moji", 3, 1, "ink timer", 2},
        {"moji", 4, 1, nullptr, 0},
    };
    // A timer is recognised by its line in the log, so info lines are switched on before the first
    // world is built.
    m_log.includeInfo();
    for (const Case& c : cases) {
        // The level has to be chosen before build(), because the set-up decides then which timers
        // to start. Clearing the log keeps an earlier round's timer lines from counting.
        playing(c.chapter, c.level);
        m_log.clear();
        GameWorldLayer* world = build(LevelMapText().property(c.property, "0.5"));
        ASSERT_NE(world, nullptr);
        const std::string label = std::string(c.property) + " in " + std::to_string(c.chapter) + "-" +
                                  std::to_string(c.level);
        const char* anyTimer[] = {"bird timer", "ink timer"};
        if (!c.timerLine) {
            // Twelve seconds outlast the longest first wait in the table, which is 10.
            stepSeconds(12);
            for (const char* line : anyTimer) EXPECT_FALSE(m_log.anyContaining(line)) << label;
            continue;
        }
        // The first tick is caught between two checks: for a wait of 10 s there must be no line at
        // 9.9 s and there must be one at 10.1 s.
        stepSeconds(c.firstAfter - 0.1);
        EXPECT_FALSE(m_log.anyContaining(c.timerLine)) << label;
        stepSeconds(0.2);
        EXPECT_TRUE(m_log.anyContaining(c.timerLine)) << label;
    }
}

TEST_F(GameWorldLayerTest, MapPropertiesAreRead) {
    // The three values differ, so a property stored in the wrong field would show.
    GameWorldLayer* world = build(LevelMapText().property("bird", "2.5").property("gunmu", "0.25").property("moji", "0.3"));
    ASSERT_NE(world, nullptr);
    EXPECT_FLOAT_EQ(world->getBirdFlyTime(), 2.5f);
    EXPECT_FLOAT_EQ(world->getGunmuTime(), 0.25f);
    EXPECT_FLOAT_EQ(world->getInkChance(), 0.3f);
    EXPECT_FALSE(world->isGoldMap());
    EXPECT_EQ(world->getChildByTag(GameWorldLayer::kTimeLabelTag), nullptr);

    GameWorldLayer* plain = build(LevelMapText());
    ASSERT_NE(plain, nullptr);
    // A property the map does not give reads as 0.
    EXPECT_EQ(plain->getBirdFlyTime(), 0);
    EXPECT_EQ(plain->getGunmuTime(), 0);
    EXPECT_EQ(plain->getInkChance(), 0);
}

TEST_F(GameWorldLayerTest, GoldMapHasItsClockAndTimeLimit) {
    GameWorldLayer* world = build(LevelMapText().property("maptype", "gold").property("totaltime", "90"));
    ASSERT_NE(world, nullptr);
    EXPECT_TRUE(world->isGoldMap());
    EXPECT_EQ(world->getGoldTotalTime(), 90);
    const eng::Node* clock = world->getChildByTag(GameWorldLayer::kTimeLabelTag);
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->getZOrder(), GameWorldLayer::kTimeLabelZ);
    // Half of the 480 point width.
    EXPECT_FLOAT_EQ(clock->getPositionX(), 240);
    EXPECT_TRUE(world->isScheduled(&GameWorldLayer::time_cout_down));
}

// The wave index counts the waves of the level's script; the set-up loads the first.
TEST_F(GameWorldLayerTest, WavesCountUpToTheScriptsLastAndNoFurther) {
    playing(1, 1);  // wave/scheme1/wave1_1.plist: two waves
    GameWorldLayer* world = build(LevelMapText());
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->getWaveIdx(), 1);
    // The set-up has already loaded wave 1, so this call brings in the second and last. The next
    // call returns false and must leave the index where it is.
    EXPECT_TRUE(world->loadEnemy());
    EXPECT_EQ(world->getWaveIdx(), 2);
    EXPECT_FALSE(world->loadEnemy());
    EXPECT_EQ(world->getWaveIdx(), 2);

    playing(9, 9);  // no such script
    GameWorldLayer* unscripted = build(LevelMapText());
    ASSERT_NE(unscripted, nullptr);
    // Without a script the world is still built, and the index stays at 0 because no wave was
    // loaded.
    EXPECT_EQ(unscripted->getWaveIdx(), 0);

    // A gold run has no waves to run out of.
    const vorn::test::GoldRun goldRun;
    writeMap(LevelMapText(), "maps/scheme1/map0_0.tmx");
    GameWorldLayer* gold = build(LevelMapText());
    ASSERT_NE(gold, nullptr);
    // In gold mode loadEnemy succeeds without counting a wave. The GoldRun object clears the mode
    // again when the test ends.
    EXPECT_TRUE(gold->loadEnemy());
    EXPECT_EQ(gold->getWaveIdx(), 0);
}

TEST_F(GameWorldLayerTest, EveryLayerStartsTheLevelsStatisticsAfresh) {
    // These are static and outlive a layer. Each gets a value other than its starting one, so the
    // checks below can pass only if building the layer resets it.
    GameWorldLayer::m_blood = 3;
    GameWorldLayer::m_lv = 2;
    GameWorldLayer::gNumMingZhong = 17;
    GameWorldLayer::m_isCanShowCard = false;
    playing(2, 7);
    GameWorldLayer* world = build(LevelMapText());
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(GameWorldLayer::m_blood, 10);
    EXPECT_EQ(GameWorldLayer::m_lv, 0);
    EXPECT_EQ(GameWorldLayer::gNumMingZhong, 0);
    EXPECT_TRUE(GameWorldLayer::m_isCanShowCard);
    EXPECT_EQ(world->getChapterIdx(), 2);
    EXPECT_EQ(world->getLevelIdx(), 7);
    // Box2D reports contacts to the listener set on its world. If the layer's own were not set
    // there, it would hear of no collision.
    EXPECT_EQ(world->getPhysicsWorld()->getWorld().GetContactManager().m_contactListener, world->getContactListener());
}

// Each level reseeds the game's rolls, so with a kept seed (--seed) every level rolls the same.
TEST_F(GameWorldLayerTest, EveryLevelRollsFromTheSeedAgain) {
    ASSERT_NE(build(LevelMapText()), nullptr);
    const long first = eng::random::next();
    // This extra roll moves the sequence on, so the same first number after the second build has
    // to come from seeding again.
    eng::random::next();
    ASSERT_NE(build(LevelMapText()), nullptr);
    EXPECT_EQ(eng::random::next(), first);
}

TEST_F(GameWorldLayerTest, AGoneLayerLeavesNoObserverOrTouchDelegateBehind) {
    eng::NotificationCenter& center = eng::NotificationCenter::shared();
    // Other observers may already be registered, so the test compares with this count and not with
    // zero.
    const std::size_t observersBefore = center.observerCount();
    GameWorldLayer* world = build(LevelMapText());
    ASSERT_NE(world, nullptr);
    EXPECT_TRUE(center.hasObserver(world, msg::vorn_hurt));
    runScene(nullptr);  // the level's scene goes, and the layer with it
    drainPool();
    EXPECT_EQ(center.observerCount(), observersBefore);
    // The layer is gone by now. The pointer serves only as a key to look up and must not be
    // followed.
    EXPECT_FALSE(eng::TouchDispatcher::shared().hasDelegate(world));
    // Posting the messages would call a leftover observer on the destroyed layer, so getting
    // through this loop is part of the test.
    for (const char* name : {msg::vorn_hurt, msg::vorn_end, msg::screen_shake, msg::vorn_texiao})
        center.postNotification(name);
}

TEST_F(GameWorldLayerTest, BadMapsStillOpenAndEachFaultIsCountedOnce) {
    struct Case {
        const char* what;
        LevelMapText map;
        int faults;
        const char* reported;
    };
    // Six faults for no groups at all are the five missing groups plus the Vorn's missing place.
    // Reports give an object's centre: a 32 point square with its corner at (64, 64) is named at
    // (80, 80).
    const Case cases[] = {
        {"no door group", LevelMapText().withoutGroup("door"), 1, "\"door\""},
        // Without its actors the map also lacks the Vorn's place, which the Vorn reports itself.
        {"no actor group", LevelMapText().withoutGroup("actor"), 2, "\"actor\""},
        {"no groups at all",
         LevelMapText().withoutGroup("door").withoutGroup("waypoint").withoutGroup("actor").withoutGroup("gear").withoutGroup(
             "collactor"),
         6, "\"collactor\""},
        {"a prop's life is no number", LevelMapText().add("collactor", {"qiang", 0, 0, 32, 32, {{"hp", "lots"}}}), 1,
         "qiang at (16, 16), hp = \"lots\""},
        {"an arrow points nowhere", LevelMapText().add("actor", {"jiantou", 64, 64, 32, 32, {{"Direction", "7"}}}), 1,
         "jiantou at (80, 80)"},
        {"no black-hole layer", LevelMapText().withoutBlackHoleLayer(), 1, "\"mapm\""},
        {"the tiles' picture is missing", LevelMapText().tilesetImage("absent.png"), 1, "absent.png"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // A map of its own per case, so each fault's line is new to the log and names that map.
        const std::string file = "maps/bad" + std::to_string(i) + ".tmx";
        // The count is global, so each case starts it again from zero.
        eng::resetMissingAssetCount();
        GameWorldLayer* world = build(c.map, file);
        ASSERT_NE(world, nullptr) << c.what;
        // A few frames are run before counting, so a fault that was reported again on each frame
        // would push the count too high.
        stepFrames(3);
        EXPECT_EQ(eng::missingAssetCount(), c.faults) << c.what << "\n" << m_log.text();
        // The report must name the text in the table and, as a rule, the map file on the same
        // line. When the text already stands in the map itself, as the picture name absent.png
        // does, the text alone is enough.
        const bool namesItsPicture = c.map.xml().find(c.reported) != std::string::npos;
        const std::string where = namesItsPicture ? c.reported : file;
        const bool reported = std::any_of(m_log.lines().begin(), m_log.lines().end(), [&](const std::string& line) {
            return line.find(c.reported) != std::string::npos && line.find(where) != std::string::npos;
        });
        EXPECT_TRUE(reported) << c.what << "\n" << m_log.text();
    }
}

TEST_F(GameWorldLayerTest, AMissingMapFailsTheSetUpAndIsReported) {
    Level_Info info;
    info.mapPath = "maps/absent.tmx";
    // The world is created directly from a path at which this test has written no map. The failure
    // must come back as null and be counted once.
    EXPECT_EQ(GameWorldLayer::createWithGame(nullptr, info), nullptr);
    EXPECT_EQ(eng::missingAssetCount(), 1);
    EXPECT_TRUE(m_log.anyContaining("maps/absent.tmx"));
}

}  // namespace
