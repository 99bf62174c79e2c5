#include "Classes/world/GameWorldLayer.h"

// The level scene's side of the world: the gold-mode flag and the HUD points the world hands on.
// The scene is built alongside; until it is in, every run is a normal run.
bool GameWorldLayer::isGoldMode() { return false; }
