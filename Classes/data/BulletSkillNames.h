#pragma once
#include <string>

#include "Classes/data/BulletInfo.h"

/// The skill of an effect name ("normal" 1 ... "chuantou_chixu" 15); 0 for a name outside the table.
int bulletSkillByEffectName(const std::string& bufeffect);

/// The slingshot's rule for a loaded record: the skill of its effect name. A name outside the
/// table is logged with the slingshot's assertion text and treated as piercing-freeze (14).
/// The slingshot owns this rule; it lives here until the slingshot exists.
BulletSkill createBulletSkillWithInfo(const BulletInfo& info);
