/*
 * Defines the two slot values; both start out as empty.
 */
#include "Classes/menus/UI4LevelUp.h"

#include "Classes/shell/ProfileKeys.h"

int UI4LevelUp::Lid = ProfileKeys::kNoStone;
int UI4LevelUp::Rid = ProfileKeys::kNoStone;
