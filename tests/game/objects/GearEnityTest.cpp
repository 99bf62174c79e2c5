/*
 * Checks that an entity's death leads to exactly one destruction of its physics body. A minimal
 * Crate loses life through DamageD, which only marks it dead; GearEnity::queueDeath then finds the
 * entity through the link stored in the body, queues the body and calls destory. The body itself
 * goes in the next step of the PhysicsWorld, so damage, queueing and stepping have to come in that
 * order.
 */
#include "Classes/objects/GearEnity.h"

#include <box2d/b2_body.h>
#include <gtest/gtest.h>

#include "Classes/world/PhysicsWorld.h"
#include "tests/support/GameFixture.h"

namespace {

/// The smallest entity that dies: life from the record, a count of its death displays.
class Crate : public GearEnity {
public:
    static Crate* create(int life) {
        ENTIY_DATA data;
        data.hp = life;
        return createGearEnity<Crate>(data, nullptr);
    }
    bool initWithTiledMap(ENTIY_DATA data, eng::TMXTiledMap* map) override {
        // Read before the next line, which moves the record away.
        m_life = data.hp;
        return GearEnity::initWithTiledMap(std::move(data), map);
    }
    void DamageD(int damage, DAMAGE_TYPE, float) override {
        m_life -= damage;
        if (m_life <= 0) m_isDead = true;
    }
    void destory() override { ++destroyed; }

    int destroyed = 0;
};

class GearEnityTest : public vorn::test::GameFixture {
protected:
    b2Body* bodyOf(GearEnity* entity) {
        b2BodyDef def;
        // The link goes into the definition before the body is made, because Box2D copies userData
        // at creation. A null entity gives a body that belongs to nobody.
        GearEnityLink::store(def.userData, entity);
        return m_physics.createBody(def);
    }

    PhysicsWorld m_physics{b2Vec2(0, 0)};
};

TEST_F(GearEnityTest, AClassThatKeepsNoRecordReportsAPlainProp) {
    Crate* crate = Crate::create(1);
    Box2DDelegate* entity = crate;
    GameUserInfo enemy;
    enemy.kind = USERINFO_ENEMY_NORMAL;
    enemy.name = "enemy";
    entity->setUserInfo(enemy);
    EXPECT_EQ(entity->getUserInfo().kind, USERINFO_PROP);
    EXPECT_EQ(entity->getUserInfo().name, "");
    EXPECT_EQ(entity->getBindSprite(), nullptr) << "no sprite: damage sources skip it";
    EXPECT_TRUE(crate->getCanShoot());
}

TEST_F(GearEnityTest, TwoFatalHitsInOneStepQueueTheBodyOnceAndDestroyOnce) {
    Crate* crate = Crate::create(3);
    b2Body* body = bodyOf(crate);
    // Life goes from 3 to -2 and then -7, so the Crate is dead both times and only its queued mark
    // can stop the second round.
    for (int hit = 0; hit < 2; ++hit) {
        crate->DamageD(5, DAMAGE_NORMAL, 0);
        GearEnity::queueDeath(*body, m_physics);
    }
    EXPECT_TRUE(crate->isDestroyQueued());
    EXPECT_EQ(crate->destroyed, 1);
    EXPECT_EQ(m_physics.getQueuedCount(), 1);
    EXPECT_FALSE(crate->markDestroyQueued()) << "nobody else may queue it again";

    m_physics.step(1.0f / 45, 8, 1);
    EXPECT_EQ(m_physics.getQueuedCount(), 0);
    EXPECT_EQ(m_physics.getWorld().GetBodyCount(), 0) << "destroyed by the next step";
}

TEST_F(GearEnityTest, OnlyTheBodyOfADeadEntityIsQueued) {
    struct Case {
        const char* what;
        int damage;
        bool linked;
    };
    // In the first case 3 - 2 leaves 1 life. In the second the Crate does die, but its body has no
    // link to it.
    for (const Case c : {Case{"alive", 2, true}, Case{"no entity", 5, false}}) {
        SCOPED_TRACE(c.what);
        Crate* crate = Crate::create(3);
        b2Body* body = bodyOf(c.linked ? crate : nullptr);
        crate->DamageD(c.damage, DAMAGE_NORMAL, 0);
        EXPECT_FALSE(GearEnity::queueDeath(*body, m_physics));
        EXPECT_FALSE(m_physics.isQueuedForDestroy(body));
        EXPECT_EQ(crate->destroyed, 0);
    }
}

}  // namespace
