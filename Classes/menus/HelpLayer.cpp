/*
 * Shows the help page and pops its own scene when the OK button is released.
 */
#include "Classes/menus/HelpLayer.h"

#include "Classes/hud/LayoutButtons.h"
#include "Classes/menus/MenuScreens.h"
#include "engine/core/Director.h"
#include "engine/ui/Widget.h"

namespace {
constexpr char kLayout[] = "UI_help_1/UI_help_1.json";
}

bool HelpLayer::init() {
    if (!eng::Layer::init()) return false;
    eng::Widget* root = MenuScreens::addLayout(this, kLayout);
    if (!root) return false;  // logged by the reader; a popup without its button could never close
    eng::Widget* ok = LayoutButtons::bind(root, kLayout, "Button_queding", kOkTag, [this](eng::Widget*) { close(); });
    if (!ok) return false;
    ok->setZOrder(kOkZ);
    return true;
}

void HelpLayer::close() {
    // A second release before the scene is gone would pop the scene beneath as well, so the flag
    // drops before the pop.
    if (!m_canClose) return;
    m_canClose = false;
    eng::Director::shared().popScene();
}
