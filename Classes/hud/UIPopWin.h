#pragma once
#include <vector>

#include "engine/core/Layer.h"

namespace eng {
class UILayer;
class Widget;
}  // namespace eng

/// The win popup of a level, pushed as a scene over a dimmed picture of the level: the stars
/// of the win (`GameWorldLayer::m_lv`) appear one by one, 1 s after it opens and 0.4 s apart,
/// with the task gold and diamonds; then its four buttons show: next level, replay, upgrade
/// (the role select) and back to the menus (through `BackSelect`). Next and replay set
/// `GameWorldScene::g_replaceWhichScene` and pop the popup scene; the level scene switches on
/// its next frame. Built from "ui/UI_NEW_ShengLi_1.json", 480×800 at the origin.
class UIPopWin : public eng::Layer {
public:
    static UIPopWin* create() { return eng::createAutoreleased<UIPopWin>(); }
    bool init() override;

    /// Shows the next star, or, once every star of the win is out, readies the buttons.
    void showStar();
    /// Shows or hides the four buttons together.
    void setButton(bool visible);
    /// Follows the lesson overlay and the back-to-menu question (hides the popup meanwhile).
    void update(float dt) override;

    int getStarShown() const { return m_starShown; }
    bool isReady() const { return m_isReady; }
    bool isGuideShowing() const { return m_isGuideShowing; }

    /// The layout it is built from.
    static constexpr char kLayout[] = "ui/UI_NEW_ShengLi_1.json";
    static constexpr int kNextTag = 101;
    static constexpr int kReplayTag = 102;
    static constexpr int kUpgradeTag = 103;
    static constexpr int kMenuTag = 104;
    static constexpr float kFirstStarDelay = 1.0f;

protected:
    UIPopWin() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void startLooks();
    void showTaskRewards();
    void starsDone();
    void showFirstWinLesson();
    bool accepts(int tag) const;
    void onButton(int tag);

    int m_starShown = 0;
    bool m_isReady = false;
    bool m_isGuideShowing = false;
    bool m_isLeaving = false;
    eng::UILayer* m_uiLayer = nullptr;
    eng::Widget* m_rootWidget = nullptr;
    eng::Widget* m_panel = nullptr;
    std::vector<eng::Widget*> m_buttons;
};
