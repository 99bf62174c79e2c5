#pragma once
#include "Classes/shell/RewardEffects.h"

/// The gold and diamond reward effect of the level: one shared instance, installed in the game
/// director by the level library (`GameDirector::setEffects`).
class Effects : public RewardEffects {
public:
    Effects() = default;
};
