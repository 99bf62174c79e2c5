#pragma once
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/ProfileKeys.h"

namespace vorn::test {

/// The levels that teach are played as by a player who has had their lessons.
inline void markLessonsSeen() {
    constexpr int kLastLessonLevel = 6;
    GameProfileConfig& profile = *GameDirector::sharedDirector()->getProfileConfig();
    for (int level = 1; level <= kLastLessonLevel; ++level) profile.setBoolByTag(ProfileKeys::kFirstGuide.name(level), false);
    profile.setBoolByTag(ProfileKeys::kIsFirstInThe3GK3Bo.name, false);  // level 3's gold-mode lesson
}

}  // namespace vorn::test
