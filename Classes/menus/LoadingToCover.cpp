#include "Classes/menus/LoadingToCover.h"

#include "Classes/menus/LoadLayer.h"
#include "Classes/menus/MenuScreens.h"
#include "Classes/menus/UIMyLayer.h"
#include "Classes/shell/AnimationEngine.h"
#include "engine/graphics/SpriteFrameCache.h"

namespace {

constexpr const char* kSharedSheets[] = {"card/card_zhuangshi.plist", "ui/game/game_ui.plist", "upgrade/shengjila.plist"};

}  // namespace

bool LoadingToCover::init() {
    if (!eng::Layer::init()) return false;
    m_step = 1;
    AnimationEngine::sharedEngine()->loadAnimation(AnimationEngine::kGameAnimations);
    MenuScreens::fitToWindow(this);
    // The game's loading picture, so that the first frame and the fade to the menu show the game.
    if (LoadLayer* picture = LoadLayer::create()) addChild(picture);
    scheduleUpdate();
    return true;
}

void LoadingToCover::update(float) {
    for (const char* sheet : kSharedSheets) eng::SpriteFrameCache::shared().addSpriteFramesWithFile(sheet);
    m_step = 2;
    unscheduleUpdate();
    MenuScreens::replaceWithFade(UIMyLayer::scene());
}
