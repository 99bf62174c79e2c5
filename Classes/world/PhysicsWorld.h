#pragma once
#include <box2d/b2_world.h>

#include <vector>

/// The one owner of a level's physics world (metres, seconds, radians; see PhysicsUnits.h).
/// Bodies are destroyed only while the world is unlocked: `destroyBody` always queues, and the
/// queue is flushed at the start of the next `step`, so a body killed inside a contact call-back
/// or while the step's contacts are still being read lives until the frame after.
///
/// Box2D moves a body at most 2 m per step (b2_maxTranslation); that cap is the game's too.
class PhysicsWorld {
public:
    /// A world with `gravity` in metres per second squared.
    explicit PhysicsWorld(b2Vec2 gravity);
    /// Every body, fixture and joint goes with the world.
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// For listeners, queries and settings; do not call its DestroyBody: use `destroyBody`.
    b2World& getWorld() { return m_world; }

    /// A new body; null (and one log line) while the world is locked, inside a call-back.
    b2Body* createBody(const b2BodyDef& definition);
    /// Queues `body` to be destroyed at the next flush; a body already queued stays queued once.
    void destroyBody(b2Body* body);
    bool isQueuedForDestroy(const b2Body* body) const;
    int getQueuedCount() const { return static_cast<int>(m_doomed.size()); }
    /// Destroys the queued bodies in the order they were queued. While the world is locked
    /// (called from a call-back) it keeps them for later and logs once.
    void destroyQueuedBodies();

    /// Bodies in every world alive now (the profiler's and the tests' "bodies").
    static long liveBodyCount();

    /// Flushes the queue, then advances the world by `seconds`.
    void step(float seconds, int velocityIterations, int positionIterations);

private:
    b2World m_world;
    std::vector<b2Body*> m_doomed;
};
