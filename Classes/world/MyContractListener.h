#pragma once
#include <box2d/b2_world_callbacks.h>

#include <vector>

#include "Classes/world/MyContract.h"

/// The level world's contact listener, attached to its physics world and called from inside its
/// step. It only records and decides, never changes the world: each contact that begins between
/// a flying stone and a static body is recorded for the world layer to resolve after the step,
/// and before the solver runs it lets a stone pass through what it must not bounce off.
class MyContractListener : public b2ContactListener {
public:
    /// Plays the hit sound for every contact; records the stone-on-static ones.
    void BeginContact(b2Contact* contact) override;
    /// Any contact that ends empties the records.
    void EndContact(b2Contact* contact) override;
    /// Disables the contact for this step when the target cannot be shot, or when a piercing
    /// stone meets anything but a wall (off a wall it bounces, with its sound).
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    /// The records of the current step, in the order the contacts began.
    const std::vector<MyContract>& getContacts() const { return m_contacts; }
    void clearContacts() { m_contacts.clear(); }

private:
    std::vector<MyContract> m_contacts;
};
