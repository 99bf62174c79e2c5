#pragma once

namespace eng {
class Node;
class Scene;
class Widget;
}  // namespace eng

/// What the menu screens share: their place on the window and the way one screen follows another.
class MenuScreens {
public:
    /// Makes `screen` a 480×800 layer at the origin, anchored there, scaled by the window's size
    /// over the design size on each axis.
    static void fitToWindow(eng::Node* screen);
    /// Makes `screen` a 480×800 layer at the origin and adds a UI layer at `z` holding the tree of
    /// the layout file. The tree's root, or null (logged by the reader) when it cannot be read.
    static eng::Widget* addLayout(eng::Node* screen, const char* layout, int z = 0);
    /// Replaces the running scene with `next` through the menus' fade of 0.62 s.
    static void replaceWithFade(eng::Scene* next);

    static constexpr float kDesignWidth = 480;
    static constexpr float kDesignHeight = 800;
    static constexpr float kFadeSeconds = 0.62f;
};
