/*
 * Turns the effect names of ammunition records into skill numbers by searching one fixed table.
 * The plain lookup reports an unknown name as 0, while the variant for a whole record builds on it
 * and always returns a real skill.
 */
#include "Classes/data/BulletSkillNames.h"

#include "engine/base/Log.h"

namespace {

struct NamedSkill {
    const char* bufeffect;
    BulletSkill skill;
};

constexpr NamedSkill kSkills[] = {
    {"normal", BULLET_SKILL_NORMAL},
    {"normal_with_light", BULLET_SKILL_NORMAL_WITH_LIGHT},
    {"jiansu", BULLET_SKILL_JIANSU},
    {"xuanyun", BULLET_SKILL_XUANYUN},
    {"fanwei", BULLET_SKILL_FANWEI},
    {"jinbi", BULLET_SKILL_JINBI},
    {"chixu", BULLET_SKILL_CHIXU},
    {"lianfa", BULLET_SKILL_LIANFA},
    {"bingdong", BULLET_SKILL_BINGDONG},
    {"fanwei_chixu", BULLET_SKILL_FANWEI_CHIXU},
    {"toushe", BULLET_SKILL_TOUSHE},
    {"chuantou", BULLET_SKILL_CHUANTOU},
    {"chuantou_jiansu", BULLET_SKILL_CHUANTOU_JIANSU},
    {"chuantou_bingdong", BULLET_SKILL_CHUANTOU_BINGDONG},
    {"chuantou_chixu", BULLET_SKILL_CHUANTOU_CHIXU},
};

}  // namespace

int bulletSkillByEffectName(const std::string& bufeffect) {
    // Compares whole names, case included, so "fanwei" does not match "fanwei_chixu".
    for (const NamedSkill& entry : kSkills)
        if (bufeffect == entry.bufeffect) return entry.skill;
    // 0 is free to mean "not found" because the skills start at 1.
    return 0;
}

BulletSkill createBulletSkillWithInfo(const BulletInfo& info) {
    const int skill = bulletSkillByEffectName(info.bufeffect);
    if (skill != 0) return static_cast<BulletSkill>(skill);
    eng::logOnce("还没有实现,请自己添加ifelse: \"" + info.bufeffect + "\"");
    return BULLET_SKILL_CHUANTOU_BINGDONG;
}
