/*
 * Sorts stone skills by the damage a direct hit deals, giving a piercing variant the same type as
 * its plain counterpart.
 */
#include "Classes/data/DamageType.h"

#include "Classes/data/BulletInfo.h"

DAMAGE_TYPE getDamageType(int bulletSkill) {
    switch (bulletSkill) {
        case BULLET_SKILL_JIANSU:
        case BULLET_SKILL_CHUANTOU_JIANSU:
            return DAMAGE_SLOW;
        case BULLET_SKILL_XUANYUN:
            return DAMAGE_STUN;
        case BULLET_SKILL_JINBI:
            return DAMAGE_GOLD_MULTIPLY;
        case BULLET_SKILL_CHIXU:
        case BULLET_SKILL_CHUANTOU_CHIXU:
            return DAMAGE_CONTINUOUS;
        case BULLET_SKILL_BINGDONG:
        case BULLET_SKILL_CHUANTOU_BINGDONG:
            return DAMAGE_FREEZE;
        // Also takes 0 and combined skills such as `BULLET_SKILL_FANWEI_CHIXU` (10), which gives
        // 201 although `BULLET_SKILL_CHIXU` (7) gives 202.
        default:
            return DAMAGE_NORMAL;
    }
}
