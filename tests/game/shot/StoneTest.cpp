// Stones once fired: the pushed body and its collisions, the multi-shot, the thrown landings and
// their area damage, and the shot effects around them.

#include "Classes/shot/Stone.h"

#include <box2d/b2_fixture.h>
#include <gtest/gtest.h>

#include "Classes/data/BulletSkillNames.h"
#include "Classes/shot/AnimPointSprite.h"
#include "Classes/shot/PullingCircle.h"
#include "tests/game/shot/ShotFixture.h"

namespace {

using vorn::test::ShotFixture;
using vorn::test::TargetEntity;

// The fixture's m_world supplies the map, the sling and the physics world that each stone is built
// into. Results are read from the Box2D bodies or from the lines a TargetEntity keeps in hits.
class StoneTest : public ShotFixture {
protected:
    /// A waiting stone of the baobao pictures with the effect `bufeffect`.
    Stone* stoneOf(const std::string& bufeffect, bool collidesAll = false) {
        // The sling's current bullet fills the fields not set here. The ones set here feed the
        // expected values further down: damage 7 and buf_num 3 appear in the hit lines, range 60
        // decides who is near, and 0.9 s gives three area ticks.
        GameUserInfo info;
        info.bulletInfo = m_sling->getCurrentBulletInfo();
        info.bulletInfo.bufeffect = bufeffect;
        info.bulletInfo.skill = bulletSkillByEffectName(bufeffect);
        info.bulletInfo.collidesAll = collidesAll;
        info.bulletInfo.damage = 7;
        info.bulletInfo.range = 60;
        info.bulletInfo.buf_time = 0.9f;
        info.bulletInfo.buf_num = 3;
        Stone* stone = Stone::createWithMap(m_world->getTiledMap(), info, eng::Point(), m_world->getPhysicsWorld());
        // The returned pointer is borrowed. A test that reads the stone after it has left the map
        // must hold it in a RefPtr first.
        stone->setGameWorldLayer(m_world);
        return stone;
    }
    // Finds stones through their physics bodies, so a waiting stone that has not been pushed is
    // not listed. Bodies that belong to something else fail the cast and are skipped. Box2D puts
    // new bodies at the head of its list, so the order is not the order of launch.
    std::vector<Stone*> flyingStones() {
        std::vector<Stone*> stones;
        for (b2Body* body = m_world->getPhysicsWorld()->getWorld().GetBodyList(); body; body = body->GetNext())
            if (auto* stone = dynamic_cast<Stone*>(GearEnityLink::of(*body))) stones.push_back(stone);
        return stones;
    }
};

TEST_F(StoneTest, APushedStoneCollidesWithEverythingOrWithEnemiesOnlyAndNeverWithStones) {
    struct Case {
        bool collidesAll;
        std::uint16_t category, mask;
    };
    // With collidesAll the stone has category 1 and accepts every category. Without it the stone
    // has category 4 and accepts only category 1.
    for (const Case& c : {Case{true, 0x0001, 0xFFFF}, Case{false, 0x0004, 0x0001}}) {
        Stone* stone = stoneOf("normal", c.collidesAll);
        EXPECT_EQ(stone->getBindSprite()->getOpacity(), 0);
        stone->push_force({240, 200}, b2Vec2(0, 1));
        ASSERT_NE(stone->getBody(), nullptr);
        const b2Filter& filter = stone->getBody()->GetFixtureList()->GetFilterData();
        EXPECT_EQ(filter.categoryBits, c.category);
        EXPECT_EQ(filter.maskBits, c.mask);
        // In Box2D two fixtures that share a negative group never collide, whatever their masks
        // say. This keeps even the 0xFFFF stones from hitting one another.
        EXPECT_EQ(filter.groupIndex, -1);
        EXPECT_EQ(stone->getUserInfo().kind, USERINFO_STONE);
        EXPECT_TRUE(stone->getBody()->IsFixedRotation());
        EXPECT_EQ(stone->getBindSprite()->getOpacity(), 255);
    }
}

TEST_F(StoneTest, AMultiShotSendsPlainCompanionsFromFixedOffsetsOnParallelFlights) {
    Stone* stone = stoneOf("lianfa");
    stone->push_force({240, 300}, b2Vec2(1, 2));
    const std::vector<Stone*> stones = flyingStones();
    ASSERT_EQ(stones.size(), 3u);  // buf_num stones in all
    std::vector<eng::Point> starts;
    for (Stone* each : stones) {
        // Body positions are in metres, so they are turned into points before the launch point is
        // taken off. A companion at (40, 150) gives (-200, -150).
        starts.push_back(physics::toPoints(each->getBody()->GetPosition()) - eng::Point(240, 300));
        if (each != stone) {
            EXPECT_EQ(each->getUserInfo().bulletInfo.skill, BULLET_SKILL_NORMAL);
        }
    }
    // Body list order says nothing about which companion is which. The three x offsets differ, so
    // sorting by x lines them up with the expected list.
    std::sort(starts.begin(), starts.end(), [](eng::Point a, eng::Point b) { return a.x < b.x; });
    const std::vector<eng::Point> expected{{-200, -150}, {-100, -100}, {0, 0}};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(starts[i].distance(expected[i]), 0, 0.01f);
    stepFrames(5);
    const b2Vec2 heading = stones.front()->getBody()->GetLinearVelocity();
    // The velocities are compared exactly: equal vectors mean the same speed as well as parallel
    // paths.
    for (Stone* each : stones) EXPECT_EQ(each->getBody()->GetLinearVelocity(), heading);
}

TEST_F(StoneTest, TheAreaStoneHurtsWhatIsInRangeEveryTickUntilItsTimeIsUp) {
    // Distances from the landing point (260, 400) against the range of 60: near is about 45 away,
    // prop is 20 away and far is 140 away.
    TargetEntity* near = TargetEntity::place(*m_world, USERINFO_ENEMY_NORMAL, {300, 420});
    TargetEntity* prop = TargetEntity::place(*m_world, USERINFO_PROP, {260, 380});
    TargetEntity* far = TargetEntity::place(*m_world, USERINFO_ENEMY_NORMAL, {400, 400});
    Stone* stone = stoneOf("fanwei");
    eng::RefPtr<Stone> keep(stone);
    // The counter is static and keeps its value between tests, so it is zeroed before the throw.
    GameWorldLayer::gNumMingZhong = 0;
    stone->startThrow4AFei({240, 80}, {260, 400});
    stepSeconds(Stone::kThrowSeconds + 0.02);
    EXPECT_EQ(stone->getBindSprite()->getPosition(), eng::Point(260, 400));
    ASSERT_NE(m_world->getTiledMap()->getChildByTag(Stone::kAreaEffectTag), nullptr);

    stepSeconds(1.3);  // ticks at 0.3, 0.6, 0.9 s; the one after finds the time up
    // The enemy takes the stone's full damage of 7 on each tick, the prop just 1. Six hits on two
    // targets still raise the hit counter by one, as checked below.
    EXPECT_EQ(near->hits, std::vector<std::string>(3, "DamageN 7 201 0"));
    EXPECT_EQ(prop->hits, std::vector<std::string>(3, "DamageN 1 200 0"));
    EXPECT_TRUE(far->hits.empty());
    EXPECT_EQ(GameWorldLayer::gNumMingZhong, 1);
    EXPECT_EQ(m_world->getTiledMap()->getChildByTag(Stone::kAreaEffectTag), nullptr);
    EXPECT_EQ(stone->getParent(), nullptr);
}

TEST_F(StoneTest, TheSingleHitThrownStonesHurtWhatLiesUnderThemAndLeave) {
    struct Case {
        const char* bufeffect;
        // The throw is held as a member pointer, so that one loop can run both entry points with
        // the same targets and checks.
        void (Stone::*throwIt)(eng::Point, eng::Point);
        std::string enemyHit, propHit;
    };
    // The gold stone hits twice as hard and slows for buf_num seconds.
    const Case cases[] = {
        {"toushe", &Stone::startThrow4Tuhao, "DamageN 7 201 0", "DamageN 7 201 3"},
        {"jinbi", &Stone::startThrow4Tuhao2, "DamageN 14 203 3", "DamageN 14 203 3"},
    };
    for (const Case& c : cases) {
        // The stone lands at (240, 500). Enemy and prop lie within 15 points of that spot, aside
        // is 100 points away and must stay unhurt.
        TargetEntity* enemy = TargetEntity::place(*m_world, USERINFO_ENEMY_NORMAL, {250, 500});
        TargetEntity* prop = TargetEntity::place(*m_world, USERINFO_WALL, {230, 510});
        TargetEntity* aside = TargetEntity::place(*m_world, USERINFO_ENEMY_NORMAL, {340, 500});
        std::vector<std::string> combo;
        eng::NotificationCenter::shared().addObserver(
            this, [&](eng::Ref* object) { combo.push_back(static_cast<eng::String*>(object)->value()); }, "changeNum");
        Stone* stone = stoneOf(c.bufeffect);
        (stone->*c.throwIt)({240, 80}, {240, 500});
        stepSeconds(Stone::kThrowSeconds + 0.05);
        // For jinbi the damage is 2 x 7 = 14 and the closing 3 is buf_num.
        EXPECT_EQ(enemy->hits, std::vector<std::string>{c.enemyHit}) << c.bufeffect;
        EXPECT_EQ(prop->hits, std::vector<std::string>{c.propHit}) << c.bufeffect;
        EXPECT_TRUE(aside->hits.empty()) << c.bufeffect;
        // Only walking enemies count in the combo, and the stand-in target does not walk.
        EXPECT_EQ(combo, std::vector<std::string>{"0"}) << c.bufeffect;
        // The callback writes into this round's combo vector, so it must be removed before the
        // round ends. The checks above are EXPECTs, which do not return early and skip this line.
        eng::NotificationCenter::shared().removeObserver(this, "changeNum");
        // The targets stay in the world after their round. Moved far off, they cannot be hit by
        // the next round's stone, which lands on the same spot.
        for (TargetEntity* target : {enemy, prop, aside}) target->getBindSprite()->setPosition(-500, -500);
    }
}

TEST_F(StoneTest, TheChargeRingClosesInAndTheShockRingSpreadsThenBothLeave) {
    struct Case {
        int type;
        float startScale, endScale;
    };
    for (const Case& c : {Case{1, 2.0f, 1.0f}, Case{2, 0.0f, 2.0f}}) {
        eng::Node* parent = eng::Node::create();
        m_world->addChild(parent);
        PullingCircle* ring = PullingCircle::createPullingCircle(c.type);
        ASSERT_NE(ring, nullptr);
        // The ring leaves its parent when its move ends, so this reference keeps it alive for the
        // last two checks.
        eng::RefPtr<PullingCircle> keep(ring);
        parent->addChild(ring);
        EXPECT_EQ(ring->getScale(), c.startScale);
        stepSeconds(PullingCircle::kMoveSeconds + 0.05);
        EXPECT_EQ(ring->getParent(), nullptr) << c.type;
        EXPECT_EQ(ring->getScale(), c.endScale) << c.type;
    }
    // Type 0 gives a ring at its natural size with no action running, so nothing moves it.
    PullingCircle* still = PullingCircle::createPullingCircle(0);
    EXPECT_EQ(still->getScale(), 1.0f);
    EXPECT_EQ(still->numberOfRunningActions(), 0);
}

TEST_F(StoneTest, AnAimingDotShowsOnlyOnceItIsToldTo) {
    AnimPointSprite* dot = AnimPointSprite::createWithName("spring_shoot/shot_point_img.png");
    ASSERT_NE(dot, nullptr);
    EXPECT_FALSE(dot->getIsShowing());
    dot->showShowAction(0.1f);
    // No frame is stepped after the call, so the flag is set by showShowAction itself and not by
    // the action's progress.
    EXPECT_TRUE(dot->getIsShowing());
    // A picture that cannot be found gives null, so callers have to check the result.
    EXPECT_EQ(AnimPointSprite::createWithName("spring_shoot/no_such_dot.png"), nullptr);
}

}  // namespace
