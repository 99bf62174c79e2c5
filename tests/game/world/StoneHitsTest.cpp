// Stones striking real enemies in the level world: the contacts of a step turn into damage,
// deaths, drops, combo numbers and spent stones after the step, and bodies are only ever
// destroyed between steps.

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Classes/data/BulletSkillNames.h"
#include "Classes/objects/Effects.h"
#include "Classes/shot/SpringBase.h"
#include "Classes/shot/Stone.h"
#include "Classes/world/PhysicsWorld.h"
#include "engine/graphics/LabelAtlas.h"
#include "engine/graphics/Sprite.h"
#include "engine/tmx/TMXTiledMap.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/base/Dictionary.h"
#include "tests/game/shot/ShotFixture.h"
#include "tests/game/world/WaveFixture.h"

namespace {

using vorn::test::EnemyRow;
using vorn::test::TargetEntity;

// Counts bodies whose fixtures go while the world is stepping (that is, inside a call-back).
class DestroyWatch : public b2DestructionListener {
public:
    // Box2D holds a single destruction listener by raw pointer, so this replaces any earlier one
    // and the destructor takes it out again. The watch must therefore die before the world does.
    explicit DestroyWatch(b2World& world) : m_world(world) { world.SetDestructionListener(this); }
    ~DestroyWatch() override { m_world.SetDestructionListener(nullptr); }
    void SayGoodbye(b2Joint* /*joint*/) override {}
    // Box2D calls this for the fixtures that go along with a destroyed body, and IsLocked is true
    // while a step runs, so a body destroyed from a contact call-back would raise insideStep.
    void SayGoodbye(b2Fixture* /*fixture*/) override {
        ++goodbyes;
        if (m_world.IsLocked()) ++insideStep;
    }
    int goodbyes = 0;
    int insideStep = 0;

private:
    b2World& m_world;
};

class StoneHitsTest : public vorn::test::WaveFixture {
protected:
    void SetUp() override {
        WaveFixture::SetUp();
        Effects::install();
    }

    /// A level whose `wave` walks road 1 straight down the middle at `speed`, once the enemies
    /// can be shot.
    GameWorldLayer* levelWith(const Wave& wave, const std::string& speed = "0.5", const std::string& life = "20") {
        // The table holds enemy 1 alone, so a wave passed in must use id 1. Loot 99 with a count
        // of 10 makes a kill worth 10 gold. Table and waves are written before build, so that the
        // world is made from them.
        enemyTable({EnemyRow{1, speed, life, "normal", "1", "0", "99", "10"}});
        waves({wave});
        GameWorldLayer* world = build(mapWithRoad(1, {{240, 700}, {240, 150}}));
        if (!world) return nullptr;
        // Gives up after 5 seconds of game time and returns the world anyway, so a test that needs
        // a particular number of enemies has to check for it.
        stepUntil([&] { return allHittable(*world); }, 5);
        return world;
    }
    static bool allHittable(GameWorldLayer& world) {
        eng::Array* enemies = world.getEnemyArray();
        for (std::size_t i = 0; i < enemies->count(); ++i)
            if (!enemies->objectAtIndexAs<Enemy>(i)->getCanShoot()) return false;
        // An empty wave counts as not ready; otherwise a wait would end before the first enemy is
        // out.
        return enemies->count() > 0;
    }

    /// A stone of `bufeffect` and `damage` pushed from `at` with `impulse`.
    Stone* fire(GameWorldLayer& world, const std::string& bufeffect, int damage, eng::Point at, b2Vec2 impulse) {
        GameUserInfo info;
        // Starts from the spring's current bullet and overrides what the tests vary. The skill is
        // looked up from the same effect name, so the two cannot disagree.
        info.bulletInfo = world.getSpringBase()->getCurrentBulletInfo();
        info.bulletInfo.bufeffect = bufeffect;
        info.bulletInfo.skill = bulletSkillByEffectName(bufeffect);
        info.bulletInfo.damage = damage;
        info.bulletInfo.buf_time = 2;
        Stone* stone = Stone::createWithMap(world.getTiledMap(), info, eng::Point(), world.getPhysicsWorld());
        stone->setGameWorldLayer(&world);
        // The impulse decides the kind of test: 0.1 leaves the stone almost where it was put, to
        // touch what stands there, while 1.5 to 3 sends it up the map. The caller must hold the
        // returned stone if it looks at it after stepping.
        stone->push_force(at, impulse);
        return stone;
    }
    // Looks for the address in the world's body list without following the pointer, so it may be
    // asked about a body already destroyed. Box2D can reuse that memory, so ask before new bodies
    // are made.
    static bool isGone(GameWorldLayer& world, const b2Body* body) {
        for (const b2Body* each = world.getPhysicsWorld()->getWorld().GetBodyList(); each; each = each->GetNext())
            if (each == body) return false;
        return true;
    }
};

TEST_F(StoneHitsTest, APlainHitTakesTheStonesDamageAndUsesTheStoneUp) {
    GameWorldLayer* world = levelWith({{1, 1, 0}});
    ASSERT_NE(world, nullptr);
    eng::RefPtr<Enemy> enemy = enemyAt(*world, 0);
    // The counter is static and outlives a world, so the test compares it with its value before
    // the shot.
    const int struck = GameWorldLayer::gNumMingZhong;
    eng::RefPtr<Stone> stone(fire(*world, "normal", 7, enemy->getMySprite()->getPosition(), b2Vec2(0, 0.1f)));
    b2Body* body = stone->getBody();
    stepFrames(1);
    // 20 life less 7 damage.
    EXPECT_EQ(enemy->getCurrentBlood(), 13);
    EXPECT_FALSE(enemy->isDead());
    EXPECT_FALSE(stone->getBindSprite()->isVisible()) << "the spent stone hides";
    EXPECT_TRUE(world->getPhysicsWorld()->isQueuedForDestroy(body));
    EXPECT_FALSE(isGone(*world, body)) << "its body goes before the next step, not during this one";
    EXPECT_EQ(GameWorldLayer::gNumMingZhong, struck + 1);
    // The second frame's step starts by emptying the queue, which is when the body really goes.
    stepFrames(1);
    EXPECT_TRUE(isGone(*world, body));
}

// Two enemies spawned together stand on one spot: a stone landing there touches both in one step.
TEST_F(StoneHitsTest, AStoneTouchingTwoEnemiesInOneStepHurtsBothAndIsSpentOnce) {
    GameWorldLayer* world = levelWith({{1, 1, 0}, {1, 1, 0}});
    ASSERT_NE(world, nullptr);
    ASSERT_EQ(world->getEnemyArray()->count(), 2u);
    eng::RefPtr<Enemy> first = enemyAt(*world, 0);
    eng::RefPtr<Enemy> second = enemyAt(*world, 1);
    const int struck = GameWorldLayer::gNumMingZhong;
    eng::RefPtr<Stone> stone(fire(*world, "normal", 5, first->getMySprite()->getPosition(), b2Vec2(0, 0.1f)));
    stepFrames(1);
    EXPECT_EQ(first->getCurrentBlood(), 15);
    EXPECT_EQ(second->getCurrentBlood(), 15);
    // One stone struck, whatever the number of enemies it touched, so the counter goes up by 1 and
    // not by 2.
    EXPECT_EQ(GameWorldLayer::gNumMingZhong, struck + 1);
    EXPECT_EQ(world->getPhysicsWorld()->getQueuedCount(), 1) << "the stone's body, once";
}

// A piercing stone flies on through the enemies; the combo counts the walking ones it passed.
TEST_F(StoneHitsTest, APiercingStonePassesTwoEnemiesAndShowsComboTwo) {
    struct Case {
        const char* bufeffect;
        int damage;
        std::vector<std::string> broadcast;
        bool killsBoth;
    };
    // A slowing pierce leaves them walking; a plain pierce only counts those it kills, since a
    // plain hit stops an enemy for its hit display.
    const Case cases[] = {{"chuantou_jiansu", 3, {}, false}, {"chuantou", 50, {"1", "2"}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bufeffect);
        GameWorldLayer* world = levelWith({{1, 1, 5}, {1, 1, 0}}, "0.5", "20");
        ASSERT_NE(world, nullptr);
        // levelWith is content with a single hittable enemy, so this waits again until both are
        // out.
        stepUntil([&] { return world->getEnemyArray()->count() == 2 && allHittable(*world); }, 5);
        ASSERT_EQ(world->getEnemyArray()->count(), 2u);
        eng::RefPtr<Enemy> lower = enemyAt(*world, 0);
        eng::RefPtr<Enemy> upper = enemyAt(*world, 1);
        // The road runs downwards, so the first enemy is the lower one. The gap makes the stone,
        // fired upwards from 60 points below, meet them one after the other.
        ASSERT_GT(upper->getMySprite()->getPositionY(), lower->getMySprite()->getPositionY() + 40);
        std::vector<std::string> broadcast;
        // The observer writes to this round's local vector, so it must be removed before the round
        // ends. An ASSERT between here and removeObserver would return early and leave it
        // registered with a dangling reference.
        eng::NotificationCenter::shared().addObserver(
            this, [&](eng::Ref* object) { broadcast.push_back(static_cast<eng::String*>(object)->value()); }, msg::changeNum);
        eng::RefPtr<Stone> stone(fire(*world, c.bufeffect, c.damage, lower->getMySprite()->getPosition() - eng::Point(0, 60),
                                      b2Vec2(0, 2.0f)));
        b2Body* body = stone->getBody();
        bool comboTwo = false;
        stepUntil(
            [&] {
                // The combo number is the first child of the map's node tagged 777. Before a combo
                // shows there may be no such node or no children, and then label is null.
                const auto* shown = world->getTiledMap()->getChildByTag(777);
                const auto* label = shown && !shown->getChildren().empty()
                                        ? dynamic_cast<const eng::LabelAtlas*>(shown->getChildren().front())
                                        : nullptr;
                // Remembers that a 2 was seen in some frame, as the number may have changed or
                // gone by the time the stone is past.
                comboTwo = comboTwo || (label && label->getString() == "2");
                // Ends once the stone is 80 points above the upper enemy, clear of both; the 3
                // second limit ends the wait if it never gets there.
                return stone->getBindSprite()->getPositionY() > upper->getLogicPosition().y + 80;
            },
            3);
        eng::NotificationCenter::shared().removeObserver(this, msg::changeNum);
        EXPECT_TRUE(comboTwo);
        EXPECT_EQ(stone->getUserInfo().bulletInfo.attackNum, 2);
        EXPECT_EQ(broadcast, c.broadcast) << "only the plain pierce tells the enemies its count";
        EXPECT_FALSE(world->getPhysicsWorld()->isQueuedForDestroy(body)) << "not used up";
        EXPECT_TRUE(stone->getBindSprite()->isVisible());
        // Damage 3 leaves each enemy 17 of its 20 life, while 50 kills at one touch.
        EXPECT_EQ(upper->isDead(), c.killsBoth);
        EXPECT_EQ(lower->isDead(), c.killsBoth);
        if (!c.killsBoth) {
            EXPECT_LT(upper->getSpeed(), 0.5f) << "both were slowed";
        }
    }
}

TEST_F(StoneHitsTest, AnEnemyKilledByTwoStonesInOneStepDiesOnceAndDropsOnce) {
    // Life 6 against damage 6: either stone kills alone, so the other one's contact in the same
    // step concerns an enemy that is already dead. The second wave entry provides another enemy,
    // which is what the count of 1 below finds.
    GameWorldLayer* world = levelWith({{1, 1, 10}, {1, 1, 0}}, "0.5", "6");
    ASSERT_NE(world, nullptr);
    eng::RefPtr<Enemy> enemy = enemyAt(*world, 0);
    const eng::Point at = enemy->getMySprite()->getPosition();
    fire(*world, "normal", 6, at, b2Vec2(0, 0.1f));
    // Shifted by 4 points, little enough that both stones still overlap the enemy in the first
    // step.
    fire(*world, "normal", 6, at + eng::Point(4, 0), b2Vec2(0, 0.1f));
    stepFrames(1);
    EXPECT_TRUE(enemy->isDead());
    EXPECT_EQ(world->getKillCount(), 1);
    EXPECT_EQ(world->getEnemyArray()->count(), 1u) << "it left the wave once";
    EXPECT_TRUE(world->getPhysicsWorld()->isQueuedForDestroy(enemy->getBody()));
    // Gives the loot time to be credited. The message is recorded per post, so a second drop would
    // show as another "10" in the list.
    stepSeconds(3);
    EXPECT_EQ(heardTexts(msg::gold_num_tag), (std::vector<std::string>{"10"}))
        << "a normal stone's kill drops the enemy's loot, once";
}

// A charged stone hits props and walls twice as hard; a wall does not use a stone up, a prop does.
TEST_F(StoneHitsTest, PropsAndWallsTakeTheStoneAndOnlyAPropSpendsIt) {
    struct Case {
        int kind;
        bool charged;
        const char* hit;
        bool spent;
    };
    // The first number in the expected text is the damage: 5 from fire, or 10 when the stone is
    // charged.
    const Case cases[] = {{USERINFO_WALL, false, "DamageD 5 201 2", false},
                          {USERINFO_WALL, true, "DamageD 10 201 2", false},
                          {USERINFO_PROP, true, "DamageD 10 201 2", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        GameWorldLayer* world = levelWith({{1, 1, 0}});
        ASSERT_NE(world, nullptr);
        // At x = 100 the target stands well away from the road at x = 240, so no enemy can take or
        // spend the stone.
        TargetEntity* target = TargetEntity::place(*world, c.kind, {100, 400});
        eng::RefPtr<Stone> stone(fire(*world, "normal", 5, {100, 400}, b2Vec2(0, 0.1f)));
        if (c.charged) {
            // The charge is a mark on the stone's sprite, the text "true" under "isDouble". It is
            // set before the step because the contact is turned into damage there.
            eng::Dictionary* marks = eng::Dictionary::create();
            marks->setString("true", "isDouble");
            stone->getBindSprite()->setUserObject(marks);
        }
        stepFrames(1);
        EXPECT_EQ(target->hits, std::vector<std::string>{c.hit});
        EXPECT_EQ(world->getPhysicsWorld()->isQueuedForDestroy(stone->getBody()), c.spent);
    }
}

// A piercing stone goes through props but bounces off walls, with its sound; any other stone
// bounces off both. Each is hurt either way.
TEST_F(StoneHitsTest, APiercingStonePassesThroughPropsAndBouncesOffWalls) {
    struct Case {
        const char* bufeffect;
        int kind;
        bool bounces;
    };
    const Case cases[] = {{"chuantou", USERINFO_PROP, false},
                          {"chuantou", USERINFO_WALL, true},
                          {"normal", USERINFO_WALL, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bufeffect) + " on " + std::to_string(c.kind));
        GameWorldLayer* world = levelWith({{1, 1, 0}});
        ASSERT_NE(world, nullptr);
        // The stone starts 90 points straight below the target and flies up, so a negative
        // vertical speed afterwards means that it was turned back.
        TargetEntity* target = TargetEntity::place(*world, c.kind, {100, 450});
        auto& audio = static_cast<eng::SilentAudioBackend&>(eng::AudioEngine::shared().getBackend());
        // Cleared for every case, so a bounce sound from an earlier one is not counted.
        audio.clearCalls();
        eng::RefPtr<Stone> stone(fire(*world, c.bufeffect, 5, {100, 360}, b2Vec2(0, 1.5f)));
        stepSeconds(1);
        EXPECT_EQ(target->hits.size(), 1u);
        EXPECT_EQ(stone->getBody()->GetLinearVelocity().y < 0, c.bounces);
        const bool bounceSound = std::any_of(audio.calls().begin(), audio.calls().end(), [](const std::string& call) {
            return call.find("bounceout") != std::string::npos;
        });
        // A plain stone bounces off the wall too, but without this sound.
        EXPECT_EQ(bounceSound, c.bounces && std::string(c.bufeffect) == "chuantou");
    }
}

TEST_F(StoneHitsTest, AStoneThatLeavesTheMapIsDestroyedAfterTheStep) {
    GameWorldLayer* world = levelWith({{1, 1, 0}});
    ASSERT_NE(world, nullptr);
    eng::RefPtr<Stone> stone(fire(*world, "normal", 5, {100, 600}, b2Vec2(0, 3)));
    b2Body* body = stone->getBody();
    // The body pointer stays usable here because the wait ends in the frame that queues it, one
    // step before it is destroyed.
    stepUntil([&] { return world->getPhysicsWorld()->isQueuedForDestroy(body); }, 3);
    ASSERT_TRUE(world->getPhysicsWorld()->isQueuedForDestroy(body));
    EXPECT_GT(stone->getBindSprite()->getPositionY(), world->getTiledMap()->getContentSize().height);
    EXPECT_FALSE(isGone(*world, body)) << "queued, not destroyed, in the frame that culled it";
    stepFrames(1);
    EXPECT_TRUE(isGone(*world, body));
}

// A busy minute: stones killing, spending themselves and flying off, enemies dying and leaving.
TEST_F(StoneHitsTest, NoBodyIsEverDestroyedWhileTheWorldSteps) {
    GameWorldLayer* world = levelWith(Wave(6, WaveEntry{1, 1, 0.4f}), "1", "8");
    ASSERT_NE(world, nullptr);
    // Made after the world is built, so only bodies destroyed during the volleys are counted.
    DestroyWatch watch(world->getPhysicsWorld()->getWorld());
    for (int volley = 0; volley < 12; ++volley) {
        // Cycles through x = 234, 240 and 246, while odd volleys pierce: volley 0 is plain at 234,
        // volley 1 piercing at 240, volley 3 piercing at 234. With damage 5 against life 8, a kill
        // takes two hits.
        const float x = 240.0f + static_cast<float>(volley % 3 - 1) * 6;
        fire(*world, volley % 2 ? "chuantou" : "normal", 5, {x, 160}, b2Vec2(0, 2.5f));
        stepSeconds(0.5);
    }
    EXPECT_GT(world->getKillCount(), 0);
    // Without kills and destroyed bodies the last check would pass having watched nothing.
    EXPECT_GT(watch.goodbyes, 0);
    EXPECT_EQ(watch.insideStep, 0);
}

}  // namespace
