#pragma once
#include <box2d/b2_world_callbacks.h>

/// The level world's contact listener, attached to its physics world. It will record which stone
/// touched which target and decide whether a touch is physical; until stones and targets exist
/// every contact passes untouched.
class MyContractListener : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
};
