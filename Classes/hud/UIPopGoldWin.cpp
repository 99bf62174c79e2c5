/*
 * Shows the gold a run earned and offers one button that pops the popup scene. The amount is
 * worked out once, in init, from the wallet and the shared start value, which is then reset.
 */
#include "Classes/hud/UIPopGoldWin.h"

#include <algorithm>
#include <string>

#include "Classes/hud/GameWorldScene.h"
#include "Classes/hud/PopupLayout.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/RoleData.h"
#include "engine/core/Director.h"
#include "engine/ui/LabelAtlasWidget.h"
#include "engine/ui/Widget.h"

namespace {
}

bool UIPopGoldWin::init() {
    if (!eng::Layer::init()) return false;
    m_rootWidget = PopupLayout::load(this, kLayout, m_uiLayer);
    if (!m_rootWidget) return false;  // logged by the reader

    // A wallet of 1500 now and 1200 at the start gives 300; a negative result is shown as 0.
    const int earned = GameDirector::sharedDirector()->getRoleData()->getRoleGoldNum() - GameWorldScene::g_totelGoldModeNum;
    if (auto* label = eng::findWidgetAs<eng::LabelAtlasWidget>(m_rootWidget, "LabelAtlas_jinbishuzi"))
        label->setStringValue(std::to_string(std::max(0, earned)));
    // Must follow the subtraction above, which would otherwise count the whole wallet as earned.
    GameWorldScene::g_totelGoldModeNum = 0;

    m_button = PopupLayout::bindButtons(
                   m_rootWidget, kLayout, {"Button_lingqu"}, kTakeTag,
                   [this](int) {
                       m_isReady = false;
                       eng::Director::shared().popScene();
                   },
                   [this](int) { return m_isReady; })
                   .front();
    return true;
}
