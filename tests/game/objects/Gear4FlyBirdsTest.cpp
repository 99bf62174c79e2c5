// Birds and the thundercloud: what a hit pays, where a wandering bird heads, and that a
// crossing bird goes with its body.

#include "Classes/objects/Gear4FlyBirds.h"

#include <box2d/b2_world.h>
#include <gtest/gtest.h>

#include "Classes/shell/GameDirector.h"
#include "Classes/shell/RewardEffects.h"
#include "Classes/world/PhysicsWorld.h"
#include "engine/base/Random.h"
#include "engine/graphics/Sprite.h"
#include "engine/tmx/TMXTiledMap.h"
#include "tests/game/objects/ObjectsFixture.h"

namespace {

class Gear4FlyBirdsTest : public ObjectsFixture {
protected:
    void SetUp() override {
        ObjectsFixture::SetUp();
        m_map = runMap("");
        // Nothing is paid yet: a pay-out of 0 would not show.
        GameDirector::sharedDirector()->getEffects()->showGoldEffectByFont(m_map, eng::Point(), 7, 3);
    }

    // The kind, 102, is also the tag by which the tests look for the bird's sprite on the map.
    Gear4FlyBirds* bird(int amount, eng::Point at) {
        ENTIY_DATA record;
        record.animationName = "flybird_anim";
        record.imageName = "flybird_anim1.png";
        record.kind = 102;
        record.awardType = 1;
        record.awardNum = amount;
        record.position = at;
        return Gear4FlyBirds::createWithTiledMap(record, m_map, &m_world);
    }

    /// The picture hanging from the bird, or "none".
    static std::string carried(Gear4FlyBirds* bird) {
        // Looks at the first sprite among the children and tells whether it has a texture, not
        // which picture it is.
        for (eng::Node* child : bird->getBindSprite()->getChildren())
            if (auto* picture = dynamic_cast<eng::Sprite*>(child)) return picture->getTexture() ? "picture" : "empty";
        return "none";
    }

    // The amount of the latest pay-out, not a sum: three birds worth 100, -200 and 200 read back
    // as exactly those numbers in turn.
    int paid() const { return GameDirector::sharedDirector()->getEffects()->getAmount(); }
    // Bodies queued for destruction still count here, so the tests empty the queue before they
    // expect a body to be gone.
    int bodies() { return m_world.getWorld().GetBodyCount(); }

    eng::TMXTiledMap* m_map = nullptr;
    PhysicsWorld m_world{b2Vec2(0, 0)};
};

TEST_F(Gear4FlyBirdsTest, CarriedPictureFollowsTheAward) {
    struct Case {
        int awardType, amount;
        const char* picture;
    } const cases[] = {{1, 100, "bird_coin.png"}, {1, 0, "bird_coin.png"}, {1, -200, "bird_bomb.png"}, {2, 5, "bird_diamond.png"}};
    for (const Case& c : cases)
        EXPECT_STREQ(Gear4FlyBirds::carriedPictureFor(c.awardType, c.amount), c.picture) << c.awardType << " " << c.amount;
}

// A stone's hit kills the bird (life 0); it bursts and pays its bag, or takes gold for a bomb.
TEST_F(Gear4FlyBirdsTest, ShotBirdBurstsAndPaysItsAmount) {
    for (int amount : {100, -200, 200}) {
        Gear4FlyBirds* shot = bird(amount, eng::Point(240, 500));
        ASSERT_NE(shot, nullptr);
        shot->run_bird_fly_action();
        // The bird has been flying for half a second, so the death position is compared with where
        // its sprite is now, not with where it started.
        stepSeconds(0.5);
        shot->DamageD(1, DAMAGE_NORMAL, 0);
        ASSERT_TRUE(shot->isDead());
        const eng::Point at = shot->getBindSprite()->getPosition();
        // The hit alone leaves the bird dead with its sprite still on the map; this call starts
        // the burst and records the place. The position is read first because the sprite goes
        // afterwards.
        shot->destory();
        EXPECT_EQ(shot->getDeathPos(), at);
        stepSeconds(1);
        EXPECT_EQ(paid(), amount);
        EXPECT_EQ(m_map->getChildByTag(102), nullptr) << "the bird's sprite is gone";
        // The body is only queued when the bird goes, since Box2D does not allow bodies to be
        // destroyed during a step.
        m_world.destroyQueuedBodies();
        EXPECT_EQ(bodies(), 0) << "and its body with it";
    }
}

// A diamond award is paid as gold, carrying the coin bag.
TEST_F(Gear4FlyBirdsTest, DiamondBirdPaysGold) {
    ENTIY_DATA record;
    record.imageName = "flybird_anim1.png";
    record.kind = 102;
    record.awardType = 2;
    record.awardNum = 30;
    record.position = eng::Point(240, 500);
    Gear4FlyBirds* diamond = Gear4FlyBirds::createWithTiledMap(record, m_map, &m_world);
    ASSERT_NE(diamond, nullptr);
    diamond->run_bird_fly_action();
    EXPECT_EQ(carried(diamond), "picture");
    diamond->DamageD(1, DAMAGE_NORMAL, 0);
    diamond->destory();
    stepSeconds(1);
    EXPECT_EQ(paid(), 30);
    // The record says award type 2, yet the pay-out is made with kind 1.
    EXPECT_EQ(GameDirector::sharedDirector()->getEffects()->getKind(), 1);
}

TEST_F(Gear4FlyBirdsTest, BirdKilledOffTheFieldOrByAnAreaPaysNothing) {
    Gear4FlyBirds* low = bird(100, eng::Point(240, 100));  // below the field, over the slingshot
    low->DamageD(1, DAMAGE_NORMAL, 0);
    low->destory();
    Gear4FlyBirds* splashed = bird(200, eng::Point(240, 500));
    // Unlike the direct hit above, area damage removes the sprite by itself, with no destory()
    // call.
    splashed->DamageN(5, DAMAGE_GEAR, 0);
    EXPECT_TRUE(splashed->isDead());
    EXPECT_EQ(splashed->getBindSprite(), nullptr);
    stepSeconds(1);
    // 7 is the amount set up before the test, so neither bird has paid anything.
    EXPECT_EQ(paid(), 7);
    EXPECT_EQ(low->getBindSprite(), nullptr);
    m_world.destroyQueuedBodies();
    EXPECT_EQ(bodies(), 1) << "the splashed bird's body went, the shot one waits for the world's queue";
}

// Wandering steps: away from the nearer side, and always up when low on the screen.
TEST_F(Gear4FlyBirdsTest, WanderingHeadsAwayFromTheEdgeAndClimbsWhenLow) {
    struct Case {
        const char* what;
        eng::Point from;
        int dxSign, dySign;  // 0: either way
    } const cases[] = {
        {"right and low", {400, 500}, -1, 1},
        {"left and low", {60, 600}, 1, 1},
        {"right and high", {300, 760}, -1, 0},
    };
    for (const Case& c : cases) {
        // The heading is partly random. Six fixed seeds try several headings and still give the
        // same run each time.
        for (long seed = 1; seed <= 6; ++seed) {
            eng::random::seed(seed);
            Gear4FlyBirds* wanderer = bird(100, c.from);
            eng::Sprite* sprite = wanderer->getBindSprite();
            wanderer->ai_bird(0);
            stepSeconds(1.6);
            const eng::Point moved = sprite->getPosition() - c.from;
            if (c.dxSign) {
                // No sideways movement counts as -1 here, so a bird expected to go right must
                // really have moved right.
                EXPECT_EQ(moved.x > 0 ? 1 : -1, c.dxSign) << c.what << " seed " << seed;
            }
            if (c.dySign) {
                // Flying level is accepted: for a low bird the product is negative only if it went
                // down.
                EXPECT_GE(moved.y * c.dySign, 0) << c.what << " seed " << seed;
            }
            // The sprite is mirrored exactly when the bird has moved left, whichever way the seed
            // sent it.
            EXPECT_EQ(sprite->isFlipX(), moved.x < 0) << c.what;
            wanderer->kill();
        }
    }
}

TEST_F(Gear4FlyBirdsTest, FirstBirdOfTheGameCarriesADiamondAboveTheMiddle) {
    Gear4FlyBirds* first = bird(200, eng::Point(0, 400));
    first->bird_first_fly();
    EXPECT_EQ(carried(first), "picture");
    // The flight in from the left edge has ended by now, and the bird waits at its stop.
    stepSeconds(2.1);
    EXPECT_EQ(first->getBindSprite()->getPosition(), eng::Point(240, 650));
    // This makes 8.1 s since the start, about a second into the wandering.
    stepSeconds(6);
    EXPECT_NE(first->getBindSprite()->getPosition(), eng::Point(240, 650)) << "it wanders after 7 s";
}

TEST_F(Gear4FlyBirdsTest, CrossingBirdGoesWithItsBodyAfterEightSeconds) {
    Gear4FlyBirds* crossing = bird(100, eng::Point(500, 400));
    crossing->run_bird_fly_actionMode0(1);
    EXPECT_TRUE(crossing->getBindSprite()->isFlipX()) << "it flies left";
    stepSeconds(7.9);
    // The sprite pointer turns null once the bird is gone, so it has to be checked before the
    // position is read.
    ASSERT_NE(crossing->getBindSprite(), nullptr);
    // From x = 500 the bird has crossed more than 500 points and is out of sight, but sprite and
    // body stay until the eight seconds are over.
    EXPECT_LT(crossing->getBindSprite()->getPositionX(), 0);
    EXPECT_EQ(bodies(), 1);
    // 7.9 + 0.2 = 8.1 s, just past the end of the crossing.
    stepSeconds(0.2);
    m_world.destroyQueuedBodies();
    EXPECT_EQ(bodies(), 0);
    EXPECT_EQ(m_map->getChildByTag(102), nullptr);
}

}  // namespace
