/*
 * Gives menu screens their common size and origin, loads their layouts and fades between scenes.
 */
#include "Classes/menus/MenuScreens.h"

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/TransitionFade.h"
#include "engine/ui/UILayer.h"

namespace {

void placeAtOrigin(eng::Node* screen) {
    screen->setContentSize(eng::Size(MenuScreens::kDesignWidth, MenuScreens::kDesignHeight));
    screen->setAnchorPoint(eng::Point(0, 0));
    screen->setPosition(eng::Point(0, 0));
}

}  // namespace

void MenuScreens::fitToWindow(eng::Node* screen) {
    const eng::Size window = eng::Director::shared().getWinSize();
    placeAtOrigin(screen);
    // Each axis has its own factor: a 960×1200 window gives 2 and 1.5, so the screen fills it but
    // is stretched.
    screen->setScaleX(window.width / kDesignWidth);
    screen->setScaleY(window.height / kDesignHeight);
}

eng::Widget* MenuScreens::addLayout(eng::Node* screen, const char* layout, int z) {
    // Sets size, anchor and position but leaves the scale as it was.
    placeAtOrigin(screen);
    eng::UILayer* ui = eng::UILayer::create();
    screen->addChild(ui, z);
    return ui->addWidgetFromJsonFile(layout);
}

void MenuScreens::replaceWithFade(eng::Scene* next) {
    eng::Director::shared().replaceScene(eng::TransitionFade::create(kFadeSeconds, next));
}
