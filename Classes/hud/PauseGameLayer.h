#pragma once
#include "engine/core/Layer.h"

namespace eng {
class Widget;
}

/// The pause popup of a level, pushed as a scene over a picture of the level: go on, sound on
/// or off, and back to the menus (through the confirmation `BackSelect`). Built from
/// "ui/UI_NEW_ZanTing_1.json", 480×800 at the origin.
class PauseGameLayer : public eng::Layer {
public:
    static PauseGameLayer* create() { return eng::createAutoreleased<PauseGameLayer>(); }
    bool init() override;

    /// Pauses playing music and stores the sound off, or resumes it and stores it on.
    void switchSound();
    /// Whether the back-to-menu confirmation is open; the pause buttons rest meanwhile.
    bool isAskingToLeave() const;

    static constexpr int kContinueTag = 1;
    static constexpr int kSoundTag = 2;
    static constexpr int kMenuTag = 3;
    static constexpr int kBackSelectTag = 4;
    static constexpr int kBackSelectZ = 2;

protected:
    PauseGameLayer() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void showSoundState();

    eng::Widget* m_soundOffMark = nullptr;
};
