#pragma once
#include <string>

/// Effect number of a stone; every part that branches on ammunition compares these numbers.
enum BulletSkill {
    BULLET_SKILL_NORMAL = 1,
    BULLET_SKILL_NORMAL_WITH_LIGHT = 2,
    BULLET_SKILL_JIANSU = 3,
    BULLET_SKILL_XUANYUN = 4,
    BULLET_SKILL_FANWEI = 5,
    BULLET_SKILL_JINBI = 6,
    BULLET_SKILL_CHIXU = 7,
    BULLET_SKILL_LIANFA = 8,
    BULLET_SKILL_BINGDONG = 9,
    BULLET_SKILL_FANWEI_CHIXU = 10,
    BULLET_SKILL_TOUSHE = 11,
    BULLET_SKILL_CHUANTOU = 12,
    BULLET_SKILL_CHUANTOU_JIANSU = 13,
    BULLET_SKILL_CHUANTOU_BINGDONG = 14,
    BULLET_SKILL_CHUANTOU_CHIXU = 15,
};

/// The ammunition record every stone carries: its looks, price and effect.
struct BulletInfo {
    /// Sprite frame of a resting stone.
    std::string waitFrame;
    /// Animation of resting stones; empty = none.
    std::string waitAnimation;
    /// Frame while pulled; empty = keep the resting frame.
    std::string pullingFrame;
    std::string rotateFrame;
    /// Animation while flying.
    std::string rotateAnimation;
    /// Gold per shot.
    int cost = 0;
    /// Duration of the effect, seconds.
    float buf_time = 0;
    /// Radius of the area effect, points.
    int range = 0;
    int critical = 0;
    int damage = 0;
    /// Effect name, turned into `skill` by the slingshot.
    std::string bufeffect;
    /// A `BulletSkill`; 0 until derived from `bufeffect`.
    int skill = 0;
    /// The flying stone collides with every body, not only enemies.
    bool collidesAll = false;
    /// Count used by the multi-shot and landing effects.
    int buf_num = 0;
    /// Enemies a piercing stone has passed through.
    int attackNum = 0;
    int times_num = 0;
};
