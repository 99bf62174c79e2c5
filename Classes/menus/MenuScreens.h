#pragma once

namespace eng {
class Node;
class Scene;
}  // namespace eng

/// What the menu screens share: their place on the window and the way one screen follows another.
class MenuScreens {
public:
    /// Makes `screen` a 480×800 layer at the origin, anchored there, scaled by the window's size
    /// over the design size on each axis.
    static void fitToWindow(eng::Node* screen);
    /// Replaces the running scene with `next` through the menus' fade of 0.62 s.
    static void replaceWithFade(eng::Scene* next);

    static constexpr float kDesignWidth = 480;
    static constexpr float kDesignHeight = 800;
    static constexpr float kFadeSeconds = 0.62f;
};
