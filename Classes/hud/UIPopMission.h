#pragma once
#include <array>

#include "engine/core/Layer.h"

namespace eng {
class Label;
class Widget;
}  // namespace eng

/// The mission popup that opens a level: its three bonus goals, each with its text from the
/// mission table, the gold it pays and a mark telling whether it has already been reached
/// ("Lv<level>_<goal>"), and the button that starts play ("show_game_scene_num", then the popup
/// scene is popped). Built from "ui/UI_zhixian_1.json", 480×800 at the origin.
class UIPopMission : public eng::Layer {
public:
    static UIPopMission* create() { return eng::createAutoreleased<UIPopMission>(); }
    bool init() override;

    /// The layout it is built from.
    static constexpr char kLayout[] = "ui/UI_zhixian_1.json";
    static constexpr int kGoalCount = 3;
    static constexpr int kConfirmTag = 101;

    /// The goal's mark for "still open" and for "reached"; null when the layout lacks it.
    eng::Widget* getOpenMark(int goal) const { return m_openMarks[goal]; }
    eng::Widget* getReachedMark(int goal) const { return m_reachedMarks[goal]; }
    /// The goal's line: the mission text and its gold.
    eng::Label* getGoalText(int goal) const { return m_goalTexts[goal]; }

protected:
    UIPopMission() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void showMarks(int level);
    void showTexts(int chapter, int level);

    eng::Widget* m_root = nullptr;
    eng::Widget* m_panel = nullptr;
    eng::Widget* m_confirm = nullptr;
    std::array<eng::Widget*, kGoalCount> m_openMarks{};
    std::array<eng::Widget*, kGoalCount> m_reachedMarks{};
    std::array<eng::Label*, kGoalCount> m_goalTexts{};
};
