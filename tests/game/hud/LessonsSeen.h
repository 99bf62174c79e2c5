#pragma once
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/ProfileKeys.h"

namespace vorn::test {

/// The levels that teach are played as by a player who has had their lessons.
inline void markLessonsSeen() {
    constexpr int kLastLessonLevel = 6;
    for (int level = 1; level <= kLastLessonLevel; ++level)
        GameDirector::sharedDirector()->getProfileConfig()->setBoolByTag(ProfileKeys::kFirstGuide.name(level), false);
}

}  // namespace vorn::test
