/*
 * Runs a chain of timed actions, each ending in a callback that starts the next step: the rainbow
 * enters, bringCard and cardArrived show a card, and a touch leads through sendCardAway back to
 * bringCard. m_current is the chain's place in the paired arrays m_cards and m_texts; once it
 * passes their end, rainbowLeaves and finish close the show. finish reads chapter and level from
 * the profile and hands control back through scene calls and notifications.
 */
#include "Classes/hud/CardIntroLayer.h"

#include "Classes/hud/GameWorldScene.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/MessageNames.h"
#include "Classes/shell/ProfileKeys.h"
#include "Classes/world/GameWorldLayer.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBounceOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/events/NotificationCenter.h"
#include "engine/events/Touch.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteBatchNode.h"

namespace {

const eng::Point kMiddle(240, 400);
constexpr int kRayCount = 13;
// Degrees between neighbouring rays and also the turn made in one second, so after a second a ray
// stands where its neighbour stood.
constexpr float kRayStep = 30;
// The levels of chapter 1 whose lessons bring a new stone in with a card.
constexpr int kDapangLevel = 2;
constexpr int kTuhaoLevel = 6;

GameProfileConfig& profile() { return *GameDirector::sharedDirector()->getProfileConfig(); }

void post(const char* name, const char* text) {
    eng::NotificationCenter::shared().postNotification(name, text ? eng::String::create(text) : nullptr);
}

// Uses the unscaled width: a node 100 wide goes to x -200, fully off the screen even at scale 1.
eng::Point offLeft(const eng::Node* node) { return eng::Point(-2 * node->getContentSize().width, kMiddle.y); }

}  // namespace

CardIntroLayer* CardIntroLayer::createCardIntroLayer(const CardIntro& intro) {
    return eng::createAutoreleased<CardIntroLayer>(intro);
}

bool CardIntroLayer::init(const CardIntro& intro) {
    if (!eng::ColorLayer::init(eng::Color4B{0, 43, 73, 178}, 480, 800)) return false;
    m_intro = intro;
    m_cards = eng::Array::create();
    m_texts = eng::Array::create();
    setTouchPriority(kTouchPriority);
    setTouchSwallow(true);
    setTouchEnabled(true);

    m_rainbow = eng::Sprite::create("card_caihong.png");
    if (!m_rainbow) return false;  // logged and counted by the texture cache
    m_rainbow->setPosition(480 + m_rainbow->getContentSize().width, kMiddle.y);
    addChild(m_rainbow);
    for (const std::string& picture : m_intro.pictures) {
        if (picture.empty()) continue;
        eng::Sprite* card = eng::Sprite::create(picture);
        eng::Sprite* text = eng::Sprite::create("card_text_unlock_newcontent.png");
        // A card and its text are stored together or not at all, so one index fits both arrays.
        if (!card || !text) continue;
        card->setPosition(m_rainbow->getPosition());
        card->setScale(0.2f);
        addChild(card, kCardZ);
        // Hidden until cardArrived gives it a place above the screen.
        text->setOpacity(0);
        addChild(text, kCardZ + 1);
        m_cards->addObject(card);
        m_texts->addObject(text);
    }
    return true;
}

eng::Sprite* CardIntroLayer::getCurrentCard() const {
    // Null past the end is how bringCard learns that no card is left; an intro without pictures
    // gets there at once.
    if (m_current >= static_cast<int>(m_cards->count())) return nullptr;
    return m_cards->objectAtIndexAs<eng::Sprite>(m_current);
}

void CardIntroLayer::onEnter() {
    eng::ColorLayer::onEnter();
    m_rainbow->runAction(eng::Sequence::create({eng::DelayTime::create(0.8f), eng::MoveTo::create(1.0f, eng::Point(200, 400)),
                                                eng::DelayTime::create(0.3f),
                                                eng::CallFunc::create([this] { bringCard(); })}));
}

// The current card comes to the middle and grows; with no card left the rainbow goes.
void CardIntroLayer::bringCard() {
    eng::Sprite* card = getCurrentCard();
    if (!card) {
        rainbowLeaves();
        return;
    }
    // The spawn lasts as long as its longer part, one second; the card has its full size halfway
    // there.
    card->runAction(eng::Sequence::create({
        eng::Spawn::create({eng::MoveTo::create(1.0f, kMiddle), eng::ScaleTo::create(0.5f, 1.0f)}),
        eng::CallFunc::create([this] { cardArrived(); }),
    }));
}

void CardIntroLayer::cardArrived() {
    eng::Sprite* card = getCurrentCard();
    auto* text = m_texts->objectAtIndexAs<eng::Sprite>(m_current);
    const float height = text->getContentSize().height;
    // The text starts above the top edge and lands 2.5 of its heights over the card's centre: 40
    // high, it drops from y 840 to 500 with the card at 400.
    text->setPosition(240, 800 + height);
    text->setOpacity(255);
    text->runAction(eng::EaseBounceOut::create(
        eng::MoveTo::create(0.4f, card->getPosition() + eng::Point(0, 2.5f * height))));
    m_canTouch = true;
    addLight();
}

// Thirteen rays around the middle, turning slowly behind the card.
void CardIntroLayer::addLight() {
    m_light = eng::SpriteBatchNode::create("card/card_zhuangshi.png", 29);
    if (!m_light) return;
    addChild(m_light, kCardZ - 1);
    for (int i = 0; i < kRayCount; ++i) {
        eng::Sprite* ray = eng::Sprite::createWithSpriteFrameName("card_light.png");
        if (!ray) return;
        // The anchor lies half a ray's height below its lower edge, so the ray circles the middle
        // at that distance instead of spinning in place.
        ray->setAnchorPoint(eng::Point(0.5f, -0.5f));
        ray->setPosition(kMiddle);
        ray->setRotation(i * kRayStep);
        m_light->addChild(ray);
        ray->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.0f, kRayStep)));
    }
}

bool CardIntroLayer::onTouchBegan(eng::Touch* touch) {
    eng::Sprite* card = getCurrentCard();
    // The bounding box is in this layer's coordinates, so the touch is converted to them first.
    if (!m_canTouch || !card || !card->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation()))) return false;
    sendCardAway();
    return true;
}

void CardIntroLayer::sendCardAway() {
    // Closed first: the card stays current while it leaves, and a second touch would send it away
    // again.
    m_canTouch = false;
    if (m_light) m_light->removeFromParentAndCleanup(true);
    m_light = nullptr;
    // m_texts still holds the text after this, so the indexes of the later ones do not shift.
    m_texts->objectAtIndexAs<eng::Node>(m_current)->removeFromParentAndCleanup(true);
    eng::Sprite* card = getCurrentCard();
    card->runAction(eng::Sequence::create({
        eng::ScaleTo::create(0.8f, 0.2f),
        eng::MoveTo::create(1.0f, offLeft(card)),
        eng::CallFunc::create([this, card] {
            card->removeFromParentAndCleanup(true);
            // Moves on only when the old card is gone, so bringCard finds the next one or null.
            ++m_current;
            bringCard();
        }),
    }));
}

void CardIntroLayer::rainbowLeaves() {
    m_rainbow->runAction(eng::Sequence::create(
        {eng::MoveTo::create(1.0f, offLeft(m_rainbow)), eng::CallFunc::create([this] { finish(); })}));
}

// The new thing shows on the level, then the level runs on (or shows its win).
void CardIntroLayer::finish() {
    // Keeps the layer alive after it leaves its parent, since m_valueTag and m_rainbow are still
    // read below.
    eng::RefPtr<CardIntroLayer> self(this);
    const int chapter = profile().getIntByTag(ProfileKeys::kSceneNumber);
    const int level = profile().getIntByTag(ProfileKeys::kGameNumber);
    GameWorldScene* scene = GameWorldScene::g_GameWorldScene;
    // The shake of level 3 comes in by itself; the slots wait for their card.
    if (scene && chapter == 1 && level == kDapangLevel) scene->stone_visible();
    if (scene && chapter == 1 && level == kTuhaoLevel) scene->stone_2_visible();
    removeFromParentAndCleanup(true);

    GameWorldLayer* world = scene ? scene->getWorldLayer() : nullptr;
    if (world && world->isWin()) {
        world->delayShowWinLayerSchedule();
    } else {
        // Chosen by the value tag, not by the level; a layer whose tag was never set counts as
        // kDapangStone.
        const char* whatCame = m_valueTag == kDapangStone ? "showdapang" : m_valueTag == kTuhaoStone ? "showtuhao" : nullptr;
        post(msg::remuse_game, whatCame);
    }
    m_rainbow->removeFromParentAndCleanup(true);
    if (chapter != 1) return;
    if (level == kDapangLevel) post(msg::userguide, "show_dapang");
    if (level == kTuhaoLevel) post(msg::userguide, "showtuhao");
}
