#pragma once
#include "engine/base/Geometry.h"

class PhysicsWorld;

/// The part of the level's frame step that keeps entities and their bodies together after the
/// physics step, body by body in the world's order: static and kinematic bodies follow their
/// sprite; dynamic bodies (flying stones) lead theirs, which turns to face its flight; and an
/// entity whose sprite has left the map by more than its own size ends (`destory`) with its
/// body queued for destruction. A rolling log whose body has sunk below the map goes silently.
/// Bodies without an entity or without a sprite are left alone.
class BodySpriteStep {
public:
    /// `mapSize` in points.
    static void run(PhysicsWorld& world, eng::Size mapSize);
};
