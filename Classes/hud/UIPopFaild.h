#pragma once
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/core/Layer.h"

namespace eng {
class UILayer;
class Widget;
}  // namespace eng

/// The fail popup of a level, pushed as a scene over a dimmed picture of the level when the
/// Vorn is gone or the time is up: the chapter and level numbers, the title dropping in with a
/// bounce, its two lights, and three buttons: retry (sets `GameWorldScene::g_replaceWhichScene`
/// to 0 and pops), the role select, and back to the menus (through `BackSelect`, which hides
/// the popup while it asks). Built from "ui/UI_shibai_1.json", 480×800 at the origin.
class UIPopFaild : public eng::Layer {
public:
    static UIPopFaild* create() { return eng::createAutoreleased<UIPopFaild>(); }
    bool init() override;
    /// Hides the popup while the back-to-menu question is open.
    void update(float dt) override;

    bool isReady() const { return m_isReady; }

    /// The layout it is built from.
    static constexpr char kLayout[] = "ui/UI_shibai_1.json";
    static constexpr int kRetryTag = 112;
    static constexpr int kRolesTag = 113;
    static constexpr int kMenuTag = 114;

protected:
    UIPopFaild() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void showLevelNumbers();
    void dropTitle();
    void onButton(int tag);

    bool m_isReady = true;
    eng::UILayer* m_uiLayer = nullptr;
    eng::Widget* m_rootWidget = nullptr;
    std::vector<eng::Widget*> m_buttons;
    eng::Widget* m_title = nullptr;
    eng::Widget* m_lights[2] = {};
    eng::Point m_titlePosition;
};
