#include "Classes/menus/MenuScreens.h"

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/TransitionFade.h"

void MenuScreens::fitToWindow(eng::Node* screen) {
    const eng::Size window = eng::Director::shared().getWinSize();
    screen->setContentSize(eng::Size(kDesignWidth, kDesignHeight));
    screen->setAnchorPoint(eng::Point(0, 0));
    screen->setPosition(eng::Point(0, 0));
    screen->setScaleX(window.width / kDesignWidth);
    screen->setScaleY(window.height / kDesignHeight);
}

void MenuScreens::replaceWithFade(eng::Scene* next) {
    eng::Director::shared().replaceScene(eng::TransitionFade::create(kFadeSeconds, next));
}
