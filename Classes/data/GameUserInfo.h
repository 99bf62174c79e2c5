#pragma once
#include <string>

#include "Classes/data/BulletInfo.h"

/// What a physics body's entity is.
enum USERINFO_KIND {
    USERINFO_PROP = 100,
    USERINFO_WALL = 101,
    USERINFO_BIRD = 102,
    USERINFO_STONE = 103,
    USERINFO_ENEMY_NORMAL = 104,
    USERINFO_ENEMY_BOSS = 105,
    USERINFO_ENEMY_GOLD = 106,
    USERINFO_ROLLING_LOG = 107,
    USERINFO_ENEMY_BULLET = 108,
};

/// Identity record of an entity; entities hand out copies.
struct GameUserInfo {
    int kind = USERINFO_PROP;
    /// For a stone or an enemy bullet: the ammunition that fired it.
    BulletInfo bulletInfo;
    /// Sub-kind of props and walls ("wall", "liwu", "feiji", "chengbao", "TNT"), "bird", "gunshi".
    std::string name;
};
