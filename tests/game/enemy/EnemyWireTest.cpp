// An enemy walking into an electrified wire: it stands and strikes it until it breaks, then
// walks on to the end of its road.

#include <gtest/gtest.h>

#include "Classes/enemy/Enemy.h"
#include "Classes/objects/Gear4ElectrifiedWire.h"
#include "engine/graphics/Sprite.h"
#include "engine/tmx/TMXTiledMap.h"
#include "tests/game/world/WaveFixture.h"

namespace {

// One enemy meets one wire on a straight road, and the test follows both through time: the enemy
// is held, strikes, breaks the wire and is released. The checks build on each other, as the
// strikes are timed from the moment the enemy is stopped.
class EnemyWireTest : public vorn::test::WaveFixture {};

TEST_F(EnemyWireTest, EnemyStrikesTheWireAcrossItsRoadUntilItBreaksThenWalksOn) {
    waves({{{1, 1, 0}}});
    // The wire spans x 200 to 300 and y 580 to 620, so it crosses the road at x 240.
    GameWorldLayer* world = build(mapWithRoad(1, {{240, 780}, {240, 300}}).add("gear", {"ware", 200, 580, 100, 40}));
    ASSERT_NE(world, nullptr);
    Gear4ElectrifiedWire* wire = nullptr;
    for (eng::Node* child : world->getTiledMap()->getChildren())
        if (auto* found = dynamic_cast<Gear4ElectrifiedWire*>(child)) wire = found;
    ASSERT_NE(wire, nullptr);
    eng::RefPtr<Enemy> enemy = enemyAt(*world, 0);

    stepUntil([&] { return enemy->isWireStopped(); }, 10);
    ASSERT_TRUE(enemy->isWireStopped()) << "the wire holds the enemy that walks into it";
    const eng::Point heldAt = enemy->getLogicPosition();
    EXPECT_GT(heldAt.y, 600);
    stepSeconds(2.5);
    EXPECT_EQ(enemy->getLogicPosition(), heldAt) << "it stands while it strikes";
    EXPECT_FALSE(wire->isWireDead());
    // Two strikes have landed after 2.5 s and 32 life is left; the third, within the next second,
    // takes the rest.
    EXPECT_EQ(wire->getLife(), 32);

    stepSeconds(1);
    EXPECT_TRUE(wire->isWireDead()) << "the third strike breaks it";
    // This leaves time for the enemy to be let go and to take some steps, so that its lower y
    // shows it walking.
    stepSeconds(1.5);
    EXPECT_FALSE(enemy->isWireStopped());
    EXPECT_LT(enemy->getLogicPosition().y, heldAt.y) << "and the enemy walks on";
}

}  // namespace
