#include "Classes/hud/GameWorldScene.h"
#include "Classes/world/GameWorldLayer.h"

// The level scene's side of the world: the gold-mode flag the world builds by.
bool GameWorldLayer::isGoldMode() { return GameWorldScene::m_isGoldMode; }
