#include "Classes/hud/UIPopGoldWin.h"

#include <algorithm>
#include <string>

#include "Classes/hud/GameWorldScene.h"
#include "Classes/hud/LayoutButtons.h"
#include "Classes/menus/MenuScreens.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/RoleData.h"
#include "engine/core/Director.h"
#include "engine/ui/LabelAtlasWidget.h"
#include "engine/ui/Widget.h"

namespace {

constexpr char kLayout[] = "UI_jinbijiesuan_1/UI_jinbijiesuan_1.json";

}  // namespace

int UIPopGoldWin::goldWon() {
    const int wallet = GameDirector::sharedDirector()->getRoleData()->getRoleGoldNum();
    return std::max(wallet - GameWorldScene::g_totelGoldModeNum, 0);
}

bool UIPopGoldWin::init() {
    if (!eng::Layer::init()) return false;
    eng::Widget* root = MenuScreens::addLayout(this, kLayout);
    if (!root) return false;  // logged by the reader; without its button the popup could never close

    m_shownGold = goldWon();
    GameWorldScene::g_totelGoldModeNum = 0;
    if (auto* amount = dynamic_cast<eng::LabelAtlasWidget*>(eng::findWidget(root, "LabelAtlas_jinbishuzi")))
        amount->setStringValue(std::to_string(m_shownGold));
    eng::Widget* collect = LayoutButtons::bind(root, kLayout, "Button_lingqu", kCollectTag, [this](eng::Widget*) {
        if (!m_isReady) return;
        m_isReady = false;
        eng::Director::shared().popScene();
    });
    if (collect) collect->setZOrder(kCollectZ);
    return true;
}
