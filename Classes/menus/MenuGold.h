#pragma once
#include <string>

class GoldCounterLayer;

namespace eng {
class Node;
class Sprite;
class Widget;
}  // namespace eng

/// The wallet's gold on a menu screen: the plate "ui/UI/UI_jinbibg.png" standing where the
/// layout's gold button is (the button itself made see-through) and a six-digit rolling counter
/// on it. Both are children of the screen; this only points at them.
class MenuGold {
public:
    static constexpr int kMaxGold = 999999;

    /// Adds the plate (z 4) and the counter (z 5) to `screen` at the button `buttonName` of
    /// `root`. False (logged once, naming `layout`) when the layout lacks the button.
    bool place(eng::Node* screen, eng::Widget* root, const std::string& layout, const std::string& buttonName);
    /// Rolls the counter to `gold` (at most 999999) and shows the plate and the counter.
    void show(int gold);

    GoldCounterLayer* getCounter() const { return m_counter; }
    eng::Sprite* getPlate() const { return m_plate; }

private:
    eng::Sprite* m_plate = nullptr;
    GoldCounterLayer* m_counter = nullptr;
};
