#pragma once
#include "engine/core/Layer.h"

namespace eng {
class UILayer;
class Widget;
}  // namespace eng

/// The result of a gold-mode run: the gold the run brought in (the wallet now, less the wallet
/// when the run began, never below 0) and one button that closes the popup scene. Opening it
/// ends the run's bookkeeping (`GameWorldScene::g_totelGoldModeNum` back to 0). Built from
/// "UI_jinbijiesuan_1/UI_jinbijiesuan_1.json", 480×800 at the origin.
class UIPopGoldWin : public eng::Layer {
public:
    static UIPopGoldWin* create() { return eng::createAutoreleased<UIPopGoldWin>(); }
    bool init() override;

    bool isReady() const { return m_isReady; }

    /// The layout it is built from.
    static constexpr char kLayout[] = "UI_jinbijiesuan_1/UI_jinbijiesuan_1.json";
    static constexpr int kTakeTag = 101;

protected:
    UIPopGoldWin() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    bool m_isReady = true;
    eng::UILayer* m_uiLayer = nullptr;
    eng::Widget* m_rootWidget = nullptr;
    eng::Widget* m_button = nullptr;
};
