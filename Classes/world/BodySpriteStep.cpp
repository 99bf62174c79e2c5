/*
 * Brings physics bodies and sprites into line in one pass over the world. A dynamic body leads its
 * sprite, while for the other body types the sprite leads and the body follows. The same pass
 * retires entities that have left the map and rolling logs that have passed its bottom edge,
 * telling the entity first and then destroying the body.
 */
#include "Classes/world/BodySpriteStep.h"

#include <box2d/b2_body.h>

#include <cmath>

#include "Classes/objects/Gear4Wall.h"
#include "Classes/objects/GearEnity.h"
#include "Classes/world/PhysicsUnits.h"
#include "Classes/world/PhysicsWorld.h"
#include "engine/base/KnownCast.h"
#include "engine/graphics/Sprite.h"

namespace {

// The flying sprite's top points back along its flight, hence the flip.
void leadSprite(eng::Sprite& sprite, const b2Body& body) {
    // Read before the sprite moves, because the heading comes from the step between the two
    // places, not from the body's velocity. A body that has not moved is treated as flying right,
    // which avoids a division by zero.
    const eng::Point old = sprite.getPosition();
    const eng::Point now = physics::toPoints(body.GetPosition());
    const eng::Point step = now - old;
    const float length = step.length();
    const eng::Point direction = length > 0 ? eng::Point(step.x / length, step.y / length) : eng::Point(1, 0);
    sprite.setPosition(now);
    // Flight to the right gives -90 degrees, straight down 0 and straight up -180.
    sprite.setRotation(-std::atan2(direction.x, -direction.y) * physics::kDegreesPerRadian);
    sprite.setFlipY(true);
}

// The margin is one full sprite size on each side: on a map 960 wide, a sprite 50 wide is out
// below -50 or above 1010.
bool hasLeftMap(const eng::Sprite& sprite, eng::Size map) {
    const eng::Point at = sprite.getPosition();
    const eng::Size size = sprite.getBoundingBox().size;
    return at.x < -size.width || at.x > map.width + size.width || at.y > map.height + size.height ||
           at.y < -size.height;
}

// A rolling log whose body has gone below the map's bottom edge: it rolled past unhit.
Gear4Wall* logRolledOff(b2Body& body, GearEnity* entity) {
    auto* log = eng::knownCast<Gear4Wall>(entity);
    if (!log || body.GetType() != b2_staticBody || log->getRollingMark() != Gear4Wall::kRollingMark ||
        log->getUserInfo().kind != USERINFO_ROLLING_LOG)
        return nullptr;
    // Tests the body's centre against zero, so a log goes sooner than by hasLeftMap, which waits
    // for a whole sprite height below the edge.
    return physics::toPoints(body.GetPosition()).y < 0 ? log : nullptr;
}

}  // namespace

void BodySpriteStep::run(PhysicsWorld& world, eng::Size mapSize) {
    for (b2Body* body = world.getWorld().GetBodyList(); body; body = body->GetNext()) {
        GearEnity* entity = GearEnityLink::of(*body);
        // Comes first and skips the rest, so a log's body is not moved or destroyed a second time
        // in this pass.
        if (Gear4Wall* log = logRolledOff(*body, entity)) {
            log->destory(true);
            world.destroyBody(body);
            continue;
        }
        eng::Sprite* sprite = entity ? entity->getBindSprite() : nullptr;
        if (!sprite) continue;
        // The following body is set to angle 0, so it does not turn with its sprite.
        if (body->GetType() == b2_dynamicBody)
            leadSprite(*sprite, *body);
        else
            body->SetTransform(physics::toMetres(sprite->getPosition()), 0);
        // Tested after the sync, so a flying sprite is judged by its new place.
        if (hasLeftMap(*sprite, mapSize)) {
            entity->destory();
            world.destroyBody(body);
        }
    }
}
