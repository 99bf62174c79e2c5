#pragma once

/// The kind of a damage call; receivers compare the numbers and ignore any other value.
enum DAMAGE_TYPE {
    /// Area or chain hit on a structure.
    DAMAGE_GEAR = 200,
    DAMAGE_NORMAL = 201,
    /// Damage now and over time; effect value = seconds.
    DAMAGE_CONTINUOUS = 202,
    /// Effect value = seconds, as for the next two.
    DAMAGE_SLOW = 203,
    DAMAGE_STUN = 204,
    DAMAGE_FREEZE = 205,
    /// Plain damage; a kill pays effect value x 100 gold.
    DAMAGE_GOLD_MULTIPLY = 206,
};

/// Damage type of a direct stone hit with the given `BulletSkill` (0 for an underived skill).
/// The world step asks it through `GameWorldLayer::getDamageType`.
DAMAGE_TYPE getDamageType(int bulletSkill);
