/*
 * Wraps a Box2D world so that bodies are created and destroyed only while it is unlocked. Bodies
 * to be removed collect in m_doomed and go at the next flush, which step runs before advancing.
 * Each instance also registers itself in a shared list, from which the body count is summed.
 */
#include "Classes/world/PhysicsWorld.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/StatCounters.h"

namespace {

// A function-local static is built on first use, so it is ready for whichever world is constructed
// first.
std::vector<const PhysicsWorld*>& liveWorlds() {
    static std::vector<const PhysicsWorld*> worlds;
    return worlds;
}

}  // namespace

PhysicsWorld::PhysicsWorld(b2Vec2 gravity) : m_world(gravity) {
    liveWorlds().push_back(this);
    eng::StatCounters::shared().add("bodies", &PhysicsWorld::liveBodyCount);
}

PhysicsWorld::~PhysicsWorld() {
    auto& worlds = liveWorlds();
    worlds.erase(std::remove(worlds.begin(), worlds.end(), this), worlds.end());
}

long PhysicsWorld::liveBodyCount() {
    long bodies = 0;
    for (const PhysicsWorld* world : liveWorlds()) bodies += world->m_world.GetBodyCount();
    return bodies;
}

b2Body* PhysicsWorld::createBody(const b2BodyDef& definition) {
    if (m_world.IsLocked()) {
        eng::logOnce("PhysicsWorld: a body asked for inside a physics call-back; none made");
        return nullptr;
    }
    return m_world.CreateBody(&definition);
}

void PhysicsWorld::destroyBody(b2Body* body) {
    // A second entry for one body would make the flush destroy it twice.
    if (!body || isQueuedForDestroy(body)) return;
    m_doomed.push_back(body);
}

bool PhysicsWorld::isQueuedForDestroy(const b2Body* body) const {
    return std::find(m_doomed.begin(), m_doomed.end(), body) != m_doomed.end();
}

void PhysicsWorld::destroyQueuedBodies() {
    if (m_world.IsLocked()) {
        eng::logOnce("PhysicsWorld: bodies kept for after the step (flush asked for inside a call-back)");
        return;
    }
    // Destroying can reach listeners that queue more; those wait for the next flush.
    std::vector<b2Body*> doomed;
    // Swapping empties m_doomed before the loop, so queueing during destruction cannot invalidate
    // the iteration.
    doomed.swap(m_doomed);
    for (b2Body* body : doomed) m_world.DestroyBody(body);
}

void PhysicsWorld::step(float seconds, int velocityIterations, int positionIterations) {
    destroyQueuedBodies();
    m_world.Step(seconds, velocityIterations, positionIterations);
}
