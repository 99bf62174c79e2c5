#pragma once
#include "Classes/hud/GameWorldScene.h"

namespace vorn::test {

/// While it lives, the game is on a gold-mode run, as the gold button leaves it.
class GoldRun {
public:
    GoldRun() { GameWorldScene::m_isGoldMode = true; }
    ~GoldRun() { GameWorldScene::m_isGoldMode = false; }
    GoldRun(const GoldRun&) = delete;
    GoldRun& operator=(const GoldRun&) = delete;
};

}  // namespace vorn::test
