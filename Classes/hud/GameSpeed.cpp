#include "Classes/hud/GameSpeed.h"

#include "Classes/hud/GameWorldScene.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/ProfileKeys.h"

// The profile holds no state of its own, so the host may set the speed before the game director
// and its services exist.
bool GameSpeed::isFast() { return GameProfileConfig().getBoolByTag(ProfileKeys::kFastForward); }

void GameSpeed::setFast(bool fast) { GameProfileConfig().setBoolByTag(ProfileKeys::kFastForward.name, fast); }

int GameSpeed::stepsPerFrame() { return GameWorldScene::g_GameWorldScene && isFast() ? 2 : 1; }
