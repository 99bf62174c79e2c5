// What the bot sees of a level in the air: the fireballs flying, and of the birds only those that
// carry a coin bag; a bird with a bomb is no target.

#include "Classes/bot/FieldSight.h"

#include <gtest/gtest.h>

#include "Classes/enemy/EnemyBullet.h"
#include "Classes/objects/Gear4FlyBirds.h"
#include "Classes/objects/Gear4Vorn.h"
#include "Classes/world/GameWorldLayer.h"
#include "engine/graphics/Sprite.h"
#include "tests/game/hud/LevelSceneFixture.h"

namespace {

class FieldSightTest : public vorn::test::LevelSceneFixture {};

// Every case opens its own playing level, puts in one bird and one fireball, lets two frames pass
// and then takes a fresh sight of the scene. The expected single fireball therefore also shows
// that none of an earlier case is counted.
TEST_F(FieldSightTest, SeesTheFireballsAndOnlyTheBirdsThatPay) {
    struct Case {
        int amount;
        bool seenAsPaying;
    } const cases[] = {{100, true}, {200, true}, {-200, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        GameWorldScene* scene = openPlayingLevel();
        ASSERT_NE(scene, nullptr);
        GameWorldLayer* world = scene->getWorldLayer();
        ENTIY_DATA record;
        record.animationName = "flybird_anim";
        record.imageName = "flybird_anim1.png";
        record.kind = USERINFO_BIRD;
        record.awardType = 1;
        // The sign of the amount decides the case: 100 and 200 must be seen as paying, while -200
        // must leave the list of paying birds empty.
        record.awardNum = c.amount;
        record.position = eng::Point(240, 500);
        Gear4FlyBirds* bird = Gear4FlyBirds::createWithTiledMap(record, world->getTiledMap(), world->getPhysicsWorld());
        ASSERT_NE(bird, nullptr);
        bird->run_bird_fly_action();
        EnemyBullet* fireball =
            EnemyBullet::fire(world, eng::Point(100, 600), world->getVorn()->getBindSprite()->getPosition());
        stepFrames(2);

        const std::optional<FieldSight> sight = FieldSight::of(*scene);
        ASSERT_TRUE(sight.has_value());
        // The size is asserted, not just expected, because the next check reads element 0 and
        // would run past an empty list.
        ASSERT_EQ(sight->fireballs.size(), 1u);
        EXPECT_EQ(sight->fireballs[0].id, fireball->getBindSprite()) << "the fireball, where it is drawn";
        ASSERT_EQ(sight->payingBirds.size(), c.seenAsPaying ? 1u : 0u);
        if (c.seenAsPaying) {
            // The id is compared with the bird's own sprite, so the entry must belong to this bird
            // and not to some other one.
            EXPECT_EQ(sight->payingBirds[0].id, bird->getBindSprite());
        }
    }
}

}  // namespace
