/*
 * Sets up result popups with their button rows and passes the player's choice on. Nothing is kept
 * here between calls: the popup handed in holds the UI layer and the question, and requests travel
 * through static fields of other classes.
 */
#include "Classes/hud/PopupLayout.h"

#include "Classes/hud/BackSelect.h"
#include "Classes/hud/GameWorldScene.h"
#include "Classes/hud/LayoutButtons.h"
#include "Classes/menus/PopLayer.h"
#include "Classes/menus/SelectRoleLayer.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/ui/UILayer.h"
#include "engine/ui/Widget.h"

eng::Widget* PopupLayout::load(eng::Layer* popup, const std::string& layout, eng::UILayer*& uiLayer) {
    popup->setContentSize(eng::Size(480, 800));
    popup->setAnchorPoint(eng::Point(0, 0));
    popup->setPosition(eng::Point(0, 0));
    // Filled before the layout is read, so the caller has the UI layer even when the returned root
    // is null.
    uiLayer = eng::UILayer::create();
    popup->addChild(uiLayer, 1);
    return uiLayer->addWidgetFromJsonFile(layout);
}

std::vector<eng::Widget*> PopupLayout::bindButtons(eng::Widget* root, const std::string& layout,
                                                   const std::vector<const char*>& names, int firstTag,
                                                   std::function<void(int tag)> onButton,
                                                   std::function<bool(int tag)> accepts) {
    std::vector<eng::Widget*> buttons;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int tag = firstTag + static_cast<int>(i);
        // Both functions are copied into the button's callbacks and called without a check, so
        // neither may be empty.
        eng::Widget* button = LayoutButtons::bind(
            root, layout, names[i], tag, [onButton, tag](eng::Widget*) { onButton(tag); },
            [accepts, tag] { return accepts(tag); });
        if (button) button->setZOrder(kButtonZ);
        // A missing button is kept as null so that the index stays tag minus firstTag: with
        // firstTag 10, the third name has tag 12 and index 2 even if the second is absent.
        buttons.push_back(button);
    }
    return buttons;
}

void PopupLayout::leaveFor(int request) {
    // Written before the pop, so the request is in place when the level scene runs again.
    GameWorldScene::g_replaceWhichScene = request;
    eng::Director::shared().popScene();
}

void PopupLayout::openRoleSelect() {
    SelectRoleLayer::SelectView = SelectRoleLayer::kFromLevel;
    PopLayer::getInstance()->popScene(PopLayer::kRoleSelect);
}

void PopupLayout::askBackToMenus(eng::Layer* popup) {
    if (BackSelect* question = BackSelect::create()) popup->addChild(question, kBackSelectZ, kBackSelectTag);
}

bool PopupLayout::isAsking(const eng::Layer* popup) { return popup->getChildByTag(kBackSelectTag) != nullptr; }
