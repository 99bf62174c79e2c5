// The level scene's black-hole item: a button above the tools, the prompt to tap the ground, and
// the tap that drops the hole where the map allows it (the world layer keeps it there and lets
// it swallow enemies), or the refusal where it does not.
#include <algorithm>
#include <string>

#include "Classes/hud/GameWorldScene.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/SoundConfig.h"
#include "Classes/world/GameWorldLayer.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/events/Touch.h"
#include "engine/graphics/Sprite.h"
#include "engine/tmx/TMXTiledMap.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

constexpr char kPromptPicture[] = "heidong_tip.png";
constexpr char kRefusalPicture[] = "heidong_no.png";
const eng::Point kPromptPoint(240, 560);
constexpr float kPromptPulseSeconds = 0.4f;
constexpr float kRefusalSeconds = 0.8f;
constexpr float kRefusalRise = 30;

void playButtonSound() { GameDirector::sharedDirector()->getSoundConfig()->play_effect(EFFECT_BUTTON); }

}  // namespace

eng::Point GameWorldScene::blackHoleItemPlace() const { return toolPlace(kBlackHolePlace); }

void GameWorldScene::placeBlackHoleItem() { revealTool(m_heidongItem, m_heidongCountLabel, blackHoleItemPlace(), true); }

void GameWorldScene::revealBlackHoleItem() {
    cloudBurst(blackHoleItemPlace());
    runAfter(0.5f, [this] { placeBlackHoleItem(); });
}

void GameWorldScene::tapBlackHole() {
    playButtonSound();
    if (isBlackHolePromptShown()) {
        hideBlackHolePrompt();
        return;
    }
    if (!m_worldLayer || m_worldLayer->getTiledMap()->getChildByTag(GameWorldLayer::kBlackHoleTag)) return;
    if (toolCount(kHeidongTag) <= 0) {
        eng::logInfo("item %d: none left, nothing happens", kHeidongTag);
        return;
    }
    showBlackHolePrompt();
}

bool GameWorldScene::isBlackHolePromptShown() const { return getChildByTag(GameWorldLayer::kBlackHolePromptTag) != nullptr; }

void GameWorldScene::showBlackHolePrompt() {
    eng::Sprite* prompt = eng::Sprite::create(kPromptPicture);
    if (!prompt) return;
    prompt->setPosition(kPromptPoint);
    addChild(prompt, kBlackHolePromptZ, GameWorldLayer::kBlackHolePromptTag);
    prompt->runAction(eng::RepeatForever::create(eng::Sequence::create(
        {eng::ScaleTo::create(kPromptPulseSeconds, 1.08f), eng::ScaleTo::create(kPromptPulseSeconds, 1.0f)})));
    setTouchPriority(kBlackHoleTouchPriority);
    setTouchEnabled(true);
}

void GameWorldScene::hideBlackHolePrompt() {
    removeChildByTag(GameWorldLayer::kBlackHolePromptTag, true);
    setTouchEnabled(false);
}

// While the prompt is up every touch is the scene's, so the slingshot is not pulled by the tap.
bool GameWorldScene::onTouchBegan(eng::Touch* /*touch*/) { return isBlackHolePromptShown(); }

void GameWorldScene::onTouchEnded(eng::Touch* touch) {
    if (!isBlackHolePromptShown() || !m_worldLayer) return;
    const eng::Point onMap = m_worldLayer->getTiledMap()->convertToNodeSpace(touch->getLocation());
    if (!m_worldLayer->isTileCanPutHeidong(onMap)) {
        showBlackHoleRefusal(touch->getLocation());
        return;
    }
    // The world layer took the prompt away and stopped the scene's touches until the hole goes.
    if (getChildByTag(kBlackHoleRefusalTag)) removeChildByTag(kBlackHoleRefusalTag, true);
    useTool(kHeidongTag);
    ++m_useToolCount;
}

void GameWorldScene::showBlackHoleRefusal(eng::Point at) {
    if (getChildByTag(kBlackHoleRefusalTag)) removeChildByTag(kBlackHoleRefusalTag, true);
    eng::Sprite* refusal = eng::Sprite::create(kRefusalPicture);
    if (!refusal) return;
    // The note stays wholly on the screen, also for a tap by its edge.
    const float half = refusal->getContentSize().width / 2;
    const float right = eng::Director::shared().getVisibleRect().maxX();
    refusal->setPosition(std::clamp(at.x, half, std::max(half, right - half)), at.y);
    addChild(refusal, kBlackHolePromptZ, kBlackHoleRefusalTag);
    refusal->runAction(eng::Sequence::create({eng::MoveBy::create(kRefusalSeconds, eng::Point(0, kRefusalRise)),
                                              eng::FadeOut::create(kRefusalSeconds / 2), eng::RemoveSelf::create()}));
}
