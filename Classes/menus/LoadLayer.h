#pragma once
#include "engine/core/Layer.h"

namespace eng {
class Widget;
}

/// The loading screen a level scene shows while it builds the level: the layout
/// "ui/UI_NEW_Loading_1.json" with the Vorn's idle animation in place of its picture and one,
/// two, three dots in turn, every 0.5 s. 480×800 at the origin.
class LoadLayer : public eng::Layer {
public:
    static LoadLayer* create() { return eng::createAutoreleased<LoadLayer>(); }
    bool init() override;

    /// The dot timer's tick: the step goes 0, 1, 2, 0, ... and step + 1 dots show.
    void updateDots(float dt);
    /// -1 until the first tick.
    int getDotStep() const { return m_dotStep; }

    static constexpr int kDotCount = 3;
    static constexpr float kDotSeconds = 0.5f;
    /// Z of the animated Vorn over the layout.
    static constexpr int kVornZ = 100;

protected:
    LoadLayer() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void showVornAnimation(eng::Widget* picture);

    eng::Widget* m_dots[kDotCount] = {};
    int m_dotStep = -1;
};
