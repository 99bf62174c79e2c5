#pragma once
#include "Classes/world/PhysicsDebugDraw.h"
#include "engine/core/Node.h"

class PhysicsWorld;

/// A node that draws the outlines of a physics world's bodies where they stand on the level map:
/// add it to the map (its space is the map's points), above the sprites. The level world adds one
/// when `isSwitchedOn()` (`vorn --physics-debug`).
class PhysicsDebugNode : public eng::Node {
public:
    /// `world` is not owned and must outlive the node (the level world owns both).
    static PhysicsDebugNode* create(PhysicsWorld* world);

    /// The host's switch, read when a level world is built.
    static void setSwitchedOn(bool on) { s_switchedOn = on; }
    static bool isSwitchedOn() { return s_switchedOn; }

    void draw(eng::Renderer& renderer, const eng::AffineTransform& nodeToWorld) override;

    using eng::Node::init;
    bool init(PhysicsWorld* world);

protected:
    PhysicsDebugNode() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    static inline bool s_switchedOn = false;
    PhysicsWorld* m_world = nullptr;
    PhysicsDebugDraw m_debugDraw;
};
