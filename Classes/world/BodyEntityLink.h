#pragma once
#include <box2d/b2_body.h>

#include <cstdint>

/// The typed link from a physics body back to the entity it belongs to. Box2D keeps a body's user
/// data as a bare `uintptr_t`; going through this one template with the one entity type of the
/// level (its entity base) keeps every cast in one place, so a read gets back what was stored.
/// The body does not own the entity; an unlinked body reads as null.
template <class Entity>
class BodyEntityLink {
public:
    /// Links through a body definition, before the body is made, or a live body's user data.
    static void store(b2BodyUserData& userData, Entity* entity) { userData.pointer = reinterpret_cast<std::uintptr_t>(entity); }
    static void store(b2Body& body, Entity* entity) { store(body.GetUserData(), entity); }
    /// The entity `body` was linked to, or null.
    static Entity* of(b2Body& body) { return reinterpret_cast<Entity*>(body.GetUserData().pointer); }
};
