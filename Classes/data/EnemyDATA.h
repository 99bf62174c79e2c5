#pragma once
#include <string>

/// The enemy's category: selects its identity kind and what reaching the Vorn does.
enum ENEMY_TYPE {
    ENEMY_TYPE_NORMAL = 0,
    ENEMY_TYPE_BOSS = 1,
    ENEMY_TYPE_GOLD = 2,
};

/// The enemy's special behaviour.
enum ENEMY_SKILL {
    ENEMY_SKILL_NONE = 0,
    ENEMY_SKILL_DASH = 1,
    ENEMY_SKILL_BURROW = 2,
    ENEMY_SKILL_SHOOT = 3,
};

/// Configuration of one enemy, read from the enemy table and completed by the level world.
/// A plain value; the shell members keep their defaults until the level world fills them.
struct EnemyDATA {
    int id = 0;
    /// Walking speed in points per frame.
    float speed = 0;
    int maxHp = 0;
    int type = ENEMY_TYPE_NORMAL;
    /// Seconds a burrowing enemy stays under ground (whole seconds in the table).
    float storageTime = 0;
    float beatLength = 0;
    /// Damage done to the Vorn on reaching the end of the road.
    int attack = 0;
    int dropRate = 0;
    float duration = 0;
    /// 99 drops gold: `lootCount` of it.
    int lootId = 0;
    int lootCount = 0;
    /// Waypoint chain walked, 1 to 4.
    int road = 0;
    std::string name;
    std::string intro;
    std::string extraImage;
    std::string extraAnimationName;
    std::string shellBreakFrame;
    std::string shellBreakAnimation;
    /// Hits the shell absorbs; -1 means no shell.
    int extraBlood = -1;
    int skill = ENEMY_SKILL_NONE;
};
