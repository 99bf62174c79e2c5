/*
 * Steps small worlds of balls and crates to check gravity, the limit on movement per step, and
 * what happens to bodies killed in mid-step. The helpers tie a body to a named object through its
 * user data, which the contact listener reads back. When that listener calls into the world during
 * a step, destruction has to wait in a queue that the next step empties first, and creation has to
 * be refused.
 */
#include "Classes/world/PhysicsWorld.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/world/BodyEntityLink.h"
#include "tests/support/LogCapture.h"

namespace {

// 45 steps make one second, which is why the tests below step 45 times, or 1 and then 44.
constexpr float kStep = 1.0f / 45;

/// Stands in for the level's entity base.
struct Thing {
    std::string name;
};
using ThingLink = BodyEntityLink<Thing>;

// The link goes into the definition before the body exists, while addCrate stores it on the
// finished body; ThingLink::of must read both. A null thing is accepted for balls that need no
// name.
b2Body* addBall(PhysicsWorld& physics, b2Vec2 at, b2Vec2 velocity, Thing* thing) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = at;
    def.linearVelocity = velocity;
    ThingLink::store(def.userData, thing);
    b2Body* body = physics.createBody(def);
    b2CircleShape circle;
    circle.m_radius = 0.25f;
    body->CreateFixture(&circle, 1.0f);
    return body;
}

// The definition keeps Box2D's default type, static, so neither gravity nor a hit moves a crate.
b2Body* addCrate(PhysicsWorld& physics, b2Vec2 at, Thing* thing) {
    b2BodyDef def;
    def.position = at;
    b2Body* body = physics.createBody(def);
    ThingLink::store(*body, thing);
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    body->CreateFixture(&box, 0.0f);
    return body;
}

void stepFor(PhysicsWorld& physics, int steps) {
    for (int i = 0; i < steps; ++i) physics.step(kStep, 8, 1);
}

TEST(PhysicsWorld, GravityGivenAtConstructionMovesDynamicBodiesOnly) {
    struct Case {
        b2Vec2 gravity;
        float fallAfterOneSecond;  // metres, roughly g / 2
    };
    for (const Case c : {Case{b2Vec2(0, 0), 0}, Case{b2Vec2(0, -10), -5}}) {
        PhysicsWorld physics(c.gravity);
        b2Body* ball = addBall(physics, b2Vec2(0, 0), b2Vec2(0, 0), nullptr);
        b2Body* crate = addCrate(physics, b2Vec2(5, 0), nullptr);
        stepFor(physics, 45);
        // Box2D updates the velocity before the position, so 45 steps at g = 10 fall about 5.11 m
        // and not exactly 5; the tolerance covers that.
        EXPECT_NEAR(ball->GetPosition().y, c.fallAfterOneSecond, 0.2f) << "gravity " << c.gravity.y;
        EXPECT_EQ(crate->GetPosition().y, 0) << "gravity " << c.gravity.y;
    }
}

TEST(PhysicsWorld, AFastBodyMovesAtMostTwoMetresAStep) {
    PhysicsWorld physics(b2Vec2(0, 0));
    b2Body* stone = addBall(physics, b2Vec2(0, 0), b2Vec2(200, 0), nullptr);  // 4.4 m per step asked
    stepFor(physics, 1);
    EXPECT_NEAR(stone->GetPosition().x, 2.0f, 1e-4f);
    stepFor(physics, 44);
    EXPECT_NEAR(stone->GetPosition().x, 90.0f, 1e-2f);  // 90 m/s at 45 steps a second
}

/// Kills both parties of the first touch from inside the call-back, the way a careless entity
/// would, and tries to spawn and flush there too.
class KillOnTouch : public b2ContactListener {
public:
    explicit KillOnTouch(PhysicsWorld& physics) : m_physics(physics) {}
    void BeginContact(b2Contact* contact) override {
        for (b2Body* body : {contact->GetFixtureA()->GetBody(), contact->GetFixtureB()->GetBody()}) {
            if (Thing* thing = ThingLink::of(*body)) touched.push_back(thing->name);
            // The second call must change nothing: four calls for two bodies have to leave two in
            // the queue.
            m_physics.destroyBody(body);
            m_physics.destroyBody(body);
        }
        m_physics.destroyQueuedBodies();
        spawned = m_physics.createBody(b2BodyDef());
        ++touches;
    }
    std::vector<std::string> touched;
    b2Body* spawned = nullptr;
    int touches = 0;

private:
    PhysicsWorld& m_physics;
};

TEST(PhysicsWorld, BodiesKilledInsideAContactCallBackGoWhenTheNextStepBegins) {
    PhysicsWorld physics(b2Vec2(0, 0));
    KillOnTouch listener(physics);
    physics.getWorld().SetContactListener(&listener);
    Thing stone{"stone"};
    Thing crate{"crate"};
    addBall(physics, b2Vec2(0, 0), b2Vec2(20, 0), &stone);
    addCrate(physics, b2Vec2(3, 0), &crate);
    vorn::test::LogCapture log;

    int steps = 0;
    while (listener.touches == 0 && steps < 45) {
        stepFor(physics, 1);
        ++steps;
    }
    ASSERT_EQ(listener.touches, 1);
    // Which party is fixture A is up to Box2D, so the names are sorted before comparing.
    std::sort(listener.touched.begin(), listener.touched.end());
    EXPECT_EQ(listener.touched, (std::vector<std::string>{"crate", "stone"}));
    EXPECT_EQ(physics.getWorld().GetBodyCount(), 2) << "destroyed inside the step";
    EXPECT_EQ(physics.getQueuedCount(), 2);
    EXPECT_EQ(listener.spawned, nullptr);
    EXPECT_TRUE(log.anyContaining("inside a physics call-back")) << log.text();

    stepFor(physics, 1);
    EXPECT_EQ(physics.getWorld().GetBodyCount(), 0);
    EXPECT_EQ(physics.getQueuedCount(), 0);
    // The queue is emptied before bodies move, so the dead pair cannot touch again.
    EXPECT_EQ(listener.touches, 1);
}

}  // namespace
