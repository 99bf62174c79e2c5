#pragma once
#include "Classes/shell/Singleton.h"

/// Opens the popups of the menus and the level: each is pushed as a new scene over a dimmed
/// picture of the screen, and closes by popping that scene. Never part of a scene itself.
class PopLayer : public Singleton<PopLayer> {
public:
    /// Pushes the popup of `type` (kRoleSelect, kPause, kBoosterHelp); other types do nothing.
    void popScene(int type);

    static constexpr int kRoleSelect = 0;
    static constexpr int kPause = 2;
    static constexpr int kBoosterHelp = 3;

private:
    friend class Singleton<PopLayer>;
    PopLayer() = default;
};
