#pragma once
#include "Classes/hud/ClassSingleton.h"

/// The first screen of the game: building it loads the game's animation packs and shows the
/// loading picture, its first frame puts the shared sprite sheets into the frame cache, then it
/// fades over to the main menu.
/// 480×800 design points at the origin, scaled to the window.
class LoadingToCover : public ClassSingleton<LoadingToCover> {
public:
    bool init() override;
    /// The first frame's work: the sheets, then the main menu through a 0.62 s fade.
    void update(float dt) override;
    /// 1 after init, 2 once the sheets are loaded.
    int getStep() const { return m_step; }

protected:
    LoadingToCover() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    int m_step = 0;
};
