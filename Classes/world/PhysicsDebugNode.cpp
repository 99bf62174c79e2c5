/*
 * Checks its physics world once at creation, then draws it on every draw call with the node's own
 * transform.
 */
#include "Classes/world/PhysicsDebugNode.h"

#include "Classes/world/PhysicsWorld.h"
#include "engine/base/Log.h"

PhysicsDebugNode* PhysicsDebugNode::create(PhysicsWorld* world) { return eng::createAutoreleased<PhysicsDebugNode>(world); }

bool PhysicsDebugNode::init(PhysicsWorld* world) {
    // Refusing null here lets draw dereference m_world without a check.
    if (!world) {
        eng::logOnce("PhysicsDebugNode: no physics world to draw");
        return false;
    }
    if (!Node::init()) return false;
    m_world = world;
    return true;
}

void PhysicsDebugNode::draw(eng::Renderer& renderer, const eng::AffineTransform& nodeToWorld) {
    m_debugDraw.drawWorld(m_world->getWorld(), renderer, nodeToWorld);
}
