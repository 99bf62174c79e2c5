// An enemy on its road: waypoint by waypoint at its speed, through a portal, under ground.

#include "Classes/enemy/Enemy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Classes/objects/Gear4Vorn.h"
#include "Classes/world/Door.h"
#include "Classes/world/Waypoint.h"
#include "engine/graphics/Sprite.h"
#include "engine/tmx/TMXTiledMap.h"
#include "tests/game/world/WaveFixture.h"

namespace {

using vorn::test::EnemyRow;
using vorn::test::LevelMapText;

// Levels are built here from a road, waves and sometimes enemy rows, then run frame by frame until
// an enemy reaches the state in question. Tables and waves are laid down before build, and the
// enemy is picked from the wave's array before it can leave it. Tests that read an enemy after its
// death or arrival hold it in a RefPtr, since by then the wave has dropped it. The waits carry a
// limit in seconds, so a state that never comes shows up as a failed check instead of an endless
// run.
class EnemyWalkTest : public vorn::test::WaveFixture {};

// Every leg is 161 points: at 2 points a frame the enemy comes within 2 points of each waypoint
// after 80 steps, as the arrival rule wants, without ever stepping past it.
TEST_F(EnemyWalkTest, RoadTwoIsWalkedWaypointByWaypointAndReachedAfterItsSteps) {
    const std::vector<eng::Point> road = {{240, 780}, {240, 619}, {79, 619}, {79, 458}};
    waves({{{2, 1, 0}}});
    // The extra "point1" object lies away from the three legs. As headedFor must equal the road
    // exactly, a single detour toward it would fail the test.
    GameWorldLayer* world = build(mapWithRoad(2, road).add("waypoint", {"point1", 400, 400, 32, 32}));
    ASSERT_NE(world, nullptr);
    eng::RefPtr<Enemy> enemy = enemyAt(*world, 0);
    EXPECT_EQ(enemy->getLogicPosition(), road[0]);
    EXPECT_EQ(enemy->getMySprite()->getOpacity(), 0) << "hidden until it sets off";

    std::vector<eng::Point> headedFor;
    int steps = 0;
    int framesSinceLastStep = 0;
    eng::Point last = enemy->getLogicPosition();
    stepUntil(
        [&] {
            // The destination is sampled once per check and stored only when it changes, so a leg
            // of many frames adds one entry. The list begins with road[0]: the enemy first heads
            // for the waypoint it already stands on.
            const Waypoint* destination = enemy->getDestination();
            if (headedFor.empty() || headedFor.back() != destination->getMyPoint())
                headedFor.push_back(destination->getMyPoint());
            if (enemy->getLogicPosition() != last) {
                ++steps;
                framesSinceLastStep = 0;
                last = enemy->getLogicPosition();
            } else {
                ++framesSinceLastStep;
            }
            return enemy->isReachEnd();
        },
        30);

    EXPECT_EQ(headedFor, road) << "the waypoints of road 2 in map order";
    const float speed = 2;
    // After 80 steps of 2 points, 161 - 160 = 1 point of a leg is left, which counts as arrived.
    // Three legs make 240 steps; the first of the four waypoints costs none, because the enemy
    // starts on it.
    const int stepsPerLeg = static_cast<int>(std::ceil((161 - 2 * Enemy::kArrivalRadius) / speed));
    EXPECT_EQ(steps, 3 * stepsPerLeg);
    EXPECT_EQ(framesSinceLastStep, 1) << "the frame after the last step finds the end of the road";
    EXPECT_LE(std::hypot(enemy->getLogicPosition().x - road[3].x, enemy->getLogicPosition().y - road[3].y), 2.0f);
    EXPECT_EQ(world->getVorn()->getCurrentBlood(), 9) << "its attack of 1";
    EXPECT_EQ(world->getEnemyArray()->count(), 0u) << "it left the wave";
}

TEST_F(EnemyWalkTest, ItFacesWhereItWalksAndLeansOnlyALittle) {
    const std::vector<eng::Point> road = {{400, 700}, {100, 700}, {100, 400}, {300, 400}};
    waves({{{1, 1, 0}}});
    GameWorldLayer* world = build(mapWithRoad(1, road));
    ASSERT_NE(world, nullptr);
    eng::RefPtr<Enemy> enemy = enemyAt(*world, 0);
    struct Leg {
        std::size_t toward;
        bool flipped;
    };
    // Only the side the next waypoint lies on turns the picture: a leg straight down keeps it.
    for (const Leg& leg : {Leg{1, true}, Leg{3, false}}) {
        SCOPED_TRACE(leg.toward);
        stepUntil([&] { return enemy->getDestination()->getMyPoint() == road[leg.toward]; }, 30);
        // A few frames on the new leg let the picture catch up with the changed destination before
        // it is read.
        stepFrames(5);
        EXPECT_EQ(enemy->getMySprite()->isFlipX(), leg.flipped);
        EXPECT_LE(std::fabs(enemy->getMySprite()->getRotation()), 3.1416f);
    }
}

TEST_F(EnemyWalkTest, APortalMovesItToTheExitDoorAndItWalksOnToItsWaypoint) {
    // Door "a" sits on the road; "b" is where the enemy comes out and an exit only.
    const std::vector<eng::Point> road = {{240, 780}, {240, 500}, {240, 100}};
    LevelMapText map = mapWithRoad(1, road);
    // An object's position is its corner: 208 + 32 and 568 + 32 put the centre of door a at (240,
    // 600), on the first leg. Door b is centred at (400, 300), well off the road, so the enemy can
    // get there only by transit.
    map.add("door", {"a", 208, 568, 64, 64, {{"next", "b"}}});
    map.add("door", {"b", 368, 268, 64, 64, {{"next", "null"}}});
    waves({{{1, 1, 0}}});
    GameWorldLayer* world = build(map);
    ASSERT_NE(world, nullptr);
    eng::RefPtr<Enemy> enemy = enemyAt(*world, 0);

    // Waiting until it can be hit gets past the start, when the enemy is hidden as well. Without
    // this, the checks for opacity 0 and no hits could pass before it ever reached the door.
    stepUntil([&] { return enemy->getMySprite() && enemy->getCanShoot(); }, 10);
    stepUntil([&] { return !enemy->isMoving(); }, 10);
    const eng::Point doorA(240, 600);
    // The added 2 is one step of its walk, as the enemy moves in whole steps and need not stop
    // exactly at the door's reach.
    EXPECT_LE(std::hypot(enemy->getLogicPosition().x - doorA.x, enemy->getLogicPosition().y - doorA.y), Enemy::kDoorReach + 2);
    EXPECT_EQ(enemy->getMySprite()->getOpacity(), 0) << "it vanishes into the door";
    EXPECT_FALSE(enemy->getCanShoot()) << "stones pass through it in transit";

    stepUntil([&] { return enemy->isMoving(); }, 10);
    const eng::Point doorB(400, 300);
    EXPECT_LE(std::hypot(enemy->getLogicPosition().x - doorB.x, enemy->getLogicPosition().y - doorB.y), 2.0f)
        << "out at the centre of door b, and at most one step on";
    EXPECT_EQ(enemy->getMySprite()->getOpacity(), 255);
    EXPECT_TRUE(enemy->getCanShoot());
    EXPECT_EQ(enemy->getDestination()->getMyPoint(), road[1]) << "a transit keeps the waypoint it headed for";

    // From (400, 300) it first walks back up to (240, 500), about 256 points, and then 400 down to
    // the end. A destination moved on by the transit would have skipped that detour.
    stepUntil([&] { return enemy->isReachEnd(); }, 30);
    EXPECT_TRUE(enemy->isReachEnd()) << "door b is no portal: it does not send the enemy back";
}

TEST_F(EnemyWalkTest, ABurrowingEnemyCannotBeHurtWhileUnderGround) {
    // At 0.5 points a step the 680 points of road take 1360 steps, which leaves time for many
    // rolls. Ten seconds without a burrow have a chance of (7/9)^10, about one in twelve.
    enemyTable({EnemyRow{6, "0.5", "40", "normal", "1", "2"}});
    waves({{{1, 6, 0}}});
    GameWorldLayer* world = build(mapWithRoad(1, {{240, 780}, {240, 100}}));
    ASSERT_NE(world, nullptr);
    eng::RefPtr<Enemy> enemy = enemyAt(*world, 0);
    stepUntil([&] { return enemy->isUnderGround(); }, 60);
    ASSERT_TRUE(enemy->isUnderGround()) << "two chances in nine every second";
    EXPECT_FALSE(enemy->isMoving());
    const eng::Point hidden = enemy->getLogicPosition();

    // Both ways of dealing damage are tried, the direct hit and the one used for landings and
    // blasts, because each must be refused under ground.
    enemy->DamageD(5, DAMAGE_NORMAL, 0);
    enemy->DamageN(5, DAMAGE_NORMAL, 0);
    EXPECT_EQ(enemy->getCurrentBlood(), 40);
    stepFrames(framesFor(1));
    EXPECT_EQ(enemy->getLogicPosition(), hidden) << "it waits under ground";

    stepUntil([&] { return !enemy->isUnderGround(); }, 3);
    EXPECT_TRUE(enemy->isMoving());
    enemy->DamageD(5, DAMAGE_NORMAL, 0);
    // Only the last hit counts: 40 - 5 = 35. Had the two hits under ground been kept for later,
    // the life would be 25.
    EXPECT_EQ(enemy->getCurrentBlood(), 35) << "back up, it is hurt again";
}

// A dash is one step of 240 times the speed, and never in the first chapter, which teaches the walk.
TEST_F(EnemyWalkTest, ADashingBullTakesOneLongStepOutsideTheFirstChapter) {
    struct Case {
        int chapter;
        bool dashes;
    };
    for (const Case& c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.chapter);
        playing(c.chapter, 1);
        enemyTable({EnemyRow{2, "0.5"}});
        waves({{{1, 2, 0}}});
        GameWorldLayer* world = build(mapWithRoad(1, {{240, 780}, {240, 20}}));
        ASSERT_NE(world, nullptr);
        ASSERT_EQ(world->getEnemyArray()->count(), 1u);
        eng::RefPtr<Enemy> enemy = enemyAt(*world, 0);
        // The largest move between two successive frames tells a dash from a walk. The position
        // has to be read every frame, since two ordinary steps merged into one reading would look
        // like a step of 1 instead of 0.5.
        float longest = 0;
        eng::Point last = enemy->getLogicPosition();
        stepUntil(
            [&] {
                const eng::Point now = enemy->getLogicPosition();
                longest = std::max(longest, std::hypot(now.x - last.x, now.y - last.y));
                last = now;
                return enemy->isReachEnd();
            },
            40);
        // A dash covers 0.5 x 240 = 120 points, and the road of 760 has room for it. The equality
        // also demands that the dash is made in a single step and not spread over frames.
        EXPECT_FLOAT_EQ(longest, c.dashes ? 0.5f * Enemy::kDashStepFactor : 0.5f);
    }
}

// Killed enemies die in place or fly off the map, bouncing off its edges; either way they leave
// the wave at once and their nodes go when the display is over.
TEST_F(EnemyWalkTest, KilledEnemiesLeaveTheWaveAtOnceAndTheMapWhenTheirDeathIsOver) {
    const int count = 8;
    // Eight equal entries form the first wave, and a single enemy in the second keeps the level
    // going once they are dead.
    waves({Wave(count, WaveEntry{1, 1, 0}), {{1, 1, 0}}});
    GameWorldLayer* world = build(mapWithRoad(1, {{240, 700}, {240, 300}}));
    ASSERT_NE(world, nullptr);
    stepFrames(framesFor(1));
    std::vector<eng::RefPtr<Enemy>> killed;
    // All eight are collected before the first one dies. A dead enemy leaves the array, so looking
    // them up by index during the killing would skip some.
    for (int i = 0; i < count; ++i) killed.push_back(enemyAt(*world, static_cast<std::size_t>(i)));
    for (const eng::RefPtr<Enemy>& enemy : killed) {
        enemy->DamageD(100, DAMAGE_NORMAL, 0);
        ASSERT_TRUE(enemy->isDead());
        // A direct kill takes two calls: DamageD takes the life, then queueDeath is given the
        // body. No frame is stepped in between or after, so the wave checks below see what the
        // kills did at once.
        EXPECT_TRUE(GearEnity::queueDeath(*enemy->getBody(), *world->getPhysicsWorld()));
    }
    // The eighth death empties the wave and brings on the next, whose lone enemy is the 1 counted
    // below. A message per death would give a longer list.
    EXPECT_EQ(heardTexts(msg::change_waves), (std::vector<std::string>{"2"})) << "the next wave, once";
    EXPECT_EQ(world->getEnemyArray()->count(), 1u);

    const auto onTheMap = [&] {
        int found = 0;
        for (const eng::RefPtr<Enemy>& enemy : killed) found += enemy->getParent() == world->getTiledMap();
        return found;
    };
    // An enemy that dies in place has given up its own sprite by now, while one that flies off
    // still has it. This must be counted before the 5 s pass, when the flights are over too.
    const int flying = static_cast<int>(std::count_if(killed.begin(), killed.end(), [](const eng::RefPtr<Enemy>& e) {
        return e->getMySprite() != nullptr;
    }));
    EXPECT_GT(flying, 0) << "with this seed some fly off";
    EXPECT_LT(flying, count) << "and some die in place";
    stepFrames(framesFor(5));
    // The RefPtrs keep the enemies alive, so their parent can still be asked for: gone from the
    // map here means detached, not destroyed.
    EXPECT_EQ(onTheMap(), 0);
}

// Low on the map an enemy's flight is over at its first frame, long before its death display:
// the display still pays the gold, once, and the enemy is gone only after it.
TEST_F(EnemyWalkTest, AGoldEnemyKilledBelowTheFlightFloorPaysOnceWhetherItFliesOrNot) {
    const int count = 8;
    // The next wave's enemy crawls, so the level is not won meanwhile.
    enemyTable({EnemyRow{1, "2", "20", "gold", "1", "0", "99", "8"}, EnemyRow{2, "0.01"}});
    waves({Wave(count, WaveEntry{1, 1, 0}), {{1, 2, 0}}});
    GameWorldLayer* world = build(mapWithRoad(1, {{240, 200}, {240, 100}}));
    ASSERT_NE(world, nullptr);
    stepFrames(framesFor(1));
    // The test holds none of them: the map alone owns them, as in a game.
    std::vector<Enemy*> killed;
    for (int i = 0; i < count; ++i) killed.push_back(enemyAt(*world, static_cast<std::size_t>(i)).get());
    int flying = 0;
    for (Enemy* enemy : killed) {
        enemy->DamageD(100, DAMAGE_NORMAL, 0);
        ASSERT_TRUE(GearEnity::queueDeath(*enemy->getBody(), *world->getPhysicsWorld()));
        // The sprite is looked at inside the loop because the pointers own nothing. Once frames
        // are stepped the map may free these enemies, so killed must not be used after that.
        flying += enemy->getMySprite() != nullptr;
    }
    EXPECT_GT(flying, 0) << "with this seed some fly off";
    stepFrames(framesFor(2));
    // Each of the eight pays 8 x 1.5 = 12 exactly once. The list would differ if a flight that
    // ends early lost its gold, or if flight and display both paid.
    EXPECT_EQ(heardTexts(msg::gold_num_tag), std::vector<std::string>(count, "12")) << "8 gold and half again, as for a stone of no kind";
}

TEST_F(EnemyWalkTest, WhatReachingTheVornCostsItDependsOnTheEnemysType) {
    struct Case {
        const char* type;
        const char* attack;
        int lifeLeft;
    };
    // The Vorn starts with 10. A normal enemy costs its attack, 10 - 2 = 8; the boss costs 3 here
    // despite its attack of 7, which would have left 3; the gold enemy costs nothing in spite of
    // its 5.
    for (const Case& c : {Case{"normal", "2", 8}, Case{"boss", "7", 7}, Case{"gold", "5", 10}}) {
        SCOPED_TRACE(c.type);
        enemyTable({EnemyRow{1, "4", "20", c.type, c.attack}});
        waves({{{1, 1, 0}}});
        GameWorldLayer* world = build(mapWithRoad(1, {{240, 780}, {240, 100}}));
        ASSERT_NE(world, nullptr);
        eng::RefPtr<Enemy> enemy = enemyAt(*world, 0);
        stepUntil([&] { return enemy->isReachEnd(); }, 20);
        EXPECT_EQ(world->getVorn()->getCurrentBlood(), c.lifeLeft);
    }
}

}  // namespace
