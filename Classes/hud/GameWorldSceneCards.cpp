// The level scene's card game: a card a wall dropped waits by the gold box; after the win it
// comes to the middle, splits into three cards that show their faces, turn down, shuffle and
// wait for the player's pick.
#include <algorithm>
#include <array>

#include "Classes/hud/GameWorldScene.h"
#include "Classes/hud/Reward4Card.h"
#include "Classes/shell/Tools4GameControl.h"
#include "Classes/world/GameWorldLayer.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Random.h"
#include "engine/graphics/Sprite.h"
#include "engine/tmx/TMXTiledMap.h"

namespace {

const eng::Point kMiddle(240, 400);
// Cards fly at the speed that takes them from (200, 300) to the middle in 0.6 s.
const float kCardSpeed = eng::Point(200, 300).distance(kMiddle) / 0.6f;
constexpr float kGlowHoldSeconds = 2.0f;
constexpr int kCardCount = 3;
// Where each card goes after the shuffle, one row of the table per draw.
constexpr std::array<std::array<int, kCardCount>, 6> kShuffles = {{
    {0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0},
}};

float flightSeconds(eng::Point from, eng::Point to) { return from.distance(to) / kCardSpeed; }

// A whole number from 0 to 99, as the card rolls take it.
int percentRoll() { return static_cast<int>(eng::random::fraction() * 100); }

}  // namespace

void GameWorldScene::addcard(eng::Ref* object) {
    const auto* where = dynamic_cast<eng::Dictionary*>(object);
    eng::Sprite* card = eng::Sprite::create("card/card_back.png");
    if (!where || !card) return;
    // The map point where the wall broke, as a point of this layer.
    eng::Point point(static_cast<int>(where->floatForKey("x")), static_cast<int>(where->floatForKey("y")));
    if (m_worldLayer && m_worldLayer->getTiledMap())
        point = convertToNodeSpace(m_worldLayer->getTiledMap()->convertToWorldSpace(point));
    card->setPosition(point);
    card->setScale(0.3f);
    addChild(card, kCardZ, kDroppedCardTag);

    const struct {
        const char* picture;
        int tag;
    } glows[] = {{"diamond_light_bg.png", kCardGlowBackTag}, {"diamond_light_fg.png", kCardGlowFrontTag}};
    for (const auto& glow : glows) {
        if (eng::Sprite* light = eng::Sprite::create(glow.picture)) {
            light->setPosition(point);
            addChild(light, kCardGlowZ, glow.tag);
            light->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.0f, 360)));
        }
    }
    eng::Point slot = point;
    if (m_goldBox) {
        const eng::Rect box = m_goldBox->getBoundingBox();
        // Beside the box, level with it: below it stand the tools of the later levels.
        const eng::Size size = card->getBoundingBox().size;
        slot = eng::Point(box.maxX() + 0.6f * size.width, box.midY());
    }
    card->runAction(eng::Sequence::create({eng::DelayTime::create(kGlowHoldSeconds),
                                           eng::CallFunc::create([this] { remove_light(); }),
                                           eng::MoveTo::create(flightSeconds(point, slot), slot)}));
}

void GameWorldScene::remove_light() {
    removeChildByTag(kCardGlowBackTag, true);
    removeChildByTag(kCardGlowFrontTag, true);
}

void GameWorldScene::card_move_2_center(float) {
    eng::Node* card = getChildByTag(kDroppedCardTag);
    if (!card) return;
    Tools4GameControl::sharedTools4GameControl()->operateAllSchedulerAndActions(this, OPERATE_PAUSE);
    if (m_worldLayer) m_worldLayer->setCanTouch(false);
    set_menu_enable_false();
    // The card alone moves on while the level stands still.
    card->resumeSchedulerAndActions();
    card->stopAllActions();
    const float seconds = flightSeconds(card->getPosition(), kMiddle);
    card->runAction(eng::Sequence::create({
        eng::Spawn::create({eng::MoveTo::create(seconds, kMiddle), eng::ScaleTo::create(seconds, 1.0f)}),
        eng::CallFuncN::create([this](eng::Node* moved) { create_reward_card(moved); }),
    }));
}

void GameWorldScene::create_reward_card(eng::Node* card) {
    const eng::Point start = card->getPosition();
    card->removeAllChildren(true);
    card->removeFromParentAndCleanup(true);

    // One shake card, one 200 gold card, and a third of 200 or 500 gold.
    const int first = percentRoll() % kCardCount;
    std::array<const char*, kCardCount> faces{};
    faces[first] = "card/card_reward3.png";
    faces[(first + 1) % kCardCount] = "card/card_reward2.png";
    faces[(first + 2) % kCardCount] = eng::random::fraction() < 0.5 ? "card/card_reward3.png" : "card/card_reward4.png";
    const std::array<int, kCardCount>& ends = kShuffles[percentRoll() % kShuffles.size()];

    for (int i = 0; i < kCardCount; ++i) {
        Reward4Card* reward = Reward4Card::creatCard();
        if (!reward) return;  // the card back is missing: logged; the level goes on under its freeze
        reward->setRewad_Image_Name(faces[i]);
        reward->setLocation(start);
        addChild(reward, kCardZ, kFirstRewardCardTag + i);
        const float step = reward->getContentSize().width + 20;
        const auto place = [step](int slot) { return eng::Point(kMiddle.x + (slot - 1) * step, kMiddle.y); };
        reward->runAction(eng::Sequence::create({
            eng::MoveTo::create(0.3f, place(i)),
            eng::CallFuncN::create([this](eng::Node* node) { trun_card(node); }),
            eng::DelayTime::create(1.5f),
            eng::CallFuncN::create([this](eng::Node* node) { trun_card(node); }),
            eng::DelayTime::create(0.8f),
            eng::MoveTo::create(0.3f, kMiddle),
            eng::DelayTime::create(0.5f),
            eng::MoveTo::create(0.3f, place(ends[i])),
            eng::CallFuncN::create([this](eng::Node* node) { allow_choose_card(node); }),
        }));
    }
}

void GameWorldScene::trun_card(eng::Node* card) {
    if (auto* reward = dynamic_cast<Reward4Card*>(card)) reward->card_trun_animation(false);
}

void GameWorldScene::allow_choose_card(eng::Node* card) {
    if (auto* reward = dynamic_cast<Reward4Card*>(card)) reward->setCanChoose(true);
}

void GameWorldScene::remove_cards() {
    for (int i = 0; i < kCardCount; ++i) {
        auto* reward = dynamic_cast<Reward4Card*>(getChildByTag(kFirstRewardCardTag + i));
        if (!reward || reward->isChosen()) continue;
        reward->setCanChoose(false);
        reward->setPostOnRemove(false);
        reward->card_fade_out();
    }
}
