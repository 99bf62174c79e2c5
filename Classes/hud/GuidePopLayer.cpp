#include "Classes/hud/GuidePopLayer.h"

#include "Classes/hud/GameWorldScene.h"
#include "Classes/hud/LayoutButtons.h"
#include "Classes/menus/MenuScreens.h"
#include "Classes/shell/GameText.h"
#include "engine/core/Director.h"
#include "engine/graphics/Label.h"
#include "engine/ui/Widget.h"

int GuidePopLayer::guideId = GuidePopLayer::kDoubleGold;

namespace {

constexpr char kLayout[] = "ui/UI_NEW_JiaoXue_1.json";

}  // namespace

bool GuidePopLayer::init() {
    if (!eng::Layer::init()) return false;
    eng::Widget* root = MenuScreens::addLayout(this, kLayout);
    if (!root) return false;  // logged by the reader; without its button the popup could never close

    const bool doubleGold = guideId == kDoubleGold;
    if (eng::Widget* picture = eng::findWidget(root, "ImageView_shuangbei")) picture->setVisible(doubleGold);
    if (eng::Widget* picture = eng::findWidget(root, "ImageView_jianqian")) picture->setVisible(!doubleGold);
    if (eng::Widget* board = eng::findWidget(root, "ImageView_xiabg")) {
        // An eighth of the board in from its left edge, so the text stays on a board narrower
        // than the screen.
        const eng::Rect box = board->getBoundingBox();
        if (eng::Label* text = eng::Label::create(GameText::text(doubleGold ? "booster_double_gold" : "booster_gold_mode"), "Arial", 20)) {
            text->setAnchorPoint(eng::Point(0, 0.5f));
            text->setPosition(box.minX() + box.size.width / 8, board->getPositionY() + box.size.height / 4);
            addChild(text, 1);
        }
    }
    LayoutButtons::bind(root, kLayout, "Button_queding", kOkTag, [this](eng::Widget*) { startBooster(); });
    return true;
}

void GuidePopLayer::startBooster() {
    eng::Director::shared().popScene();
    GameWorldScene* level = GameWorldScene::g_GameWorldScene;
    if (!level) return;
    if (guideId == kDoubleGold) level->startDoubleGold();
    else level->startGoldMode();
}
