/*
 * Asks for confirmation with two buttons from a JSON layout, which share one flag, m_answered,
 * through a gate handed to both. Yes records where to go in two statics and pops the running
 * scene; no only removes this layer, so whatever lies beneath stays.
 */
#include "Classes/hud/BackSelect.h"

#include "Classes/hud/GameWorldScene.h"
#include "Classes/hud/LayoutButtons.h"
#include "Classes/menus/GameUIManager.h"
#include "engine/core/Director.h"
#include "engine/ui/UILayer.h"
#include "engine/ui/Widget.h"

namespace {

constexpr char kLayout[] = "ui/UI_fanhuizhucaidan_1.json";
constexpr int kBackToMenus = 3;

}  // namespace

bool BackSelect::init() {
    if (!eng::Layer::init()) return false;
    setContentSize(eng::Size(480, 800));
    eng::UILayer* ui = eng::UILayer::create();
    ui->setTouchPriority(kTouchPriority);
    addChild(ui);
    eng::Widget* root = ui->addWidgetFromJsonFile(kLayout);
    if (!root) return false;  // logged by the reader

    const LayoutButtons::Gate unanswered = [this] { return !m_answered; };
    LayoutButtons::bind(root, kLayout, "Button_yes", kYesTag,
                        [this](eng::Widget*) {
                            m_answered = true;
                            // Both statics are set before the pop, so they are in place when the
                            // scene underneath runs again.
                            GameWorldScene::g_replaceWhichScene = kBackToMenus;
                            GameUIManager::showWhich = GameUIManager::kMapScreen;
                            eng::Director::shared().popScene();
                        },
                        unanswered);
    LayoutButtons::bind(root, kLayout, "Button_no", kNoTag,
                        [this](eng::Widget*) {
                            // Set before the removal, which may free this layer.
                            m_answered = true;
                            removeFromParentAndCleanup(true);
                        },
                        unanswered);
    return true;
}
