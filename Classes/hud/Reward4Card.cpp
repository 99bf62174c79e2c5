/*
 * Runs one card of the reward game from tap to payout. The first accepted tap chooses the card,
 * which turns face up, moves to the middle and has the scene remove the other cards; a later tap,
 * once collecting is allowed, pays the reward and fades the card out. The flags m_canChoose,
 * m_isChosen and m_canCollect decide what a tap does, and m_isFaceUp changes only when a turn has
 * finished. Rewards and the end of the card game go out as notifications, except the shake item,
 * which is written straight to the profile.
 */
#include "Classes/hud/Reward4Card.h"

#include "Classes/hud/GameWorldScene.h"
#include "Classes/shell/ActionTools.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/MessageNames.h"
#include "Classes/shell/ProfileKeys.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBackIn.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/String.h"
#include "engine/events/NotificationCenter.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchDispatcher.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"

namespace {

constexpr char kBack[] = "card/card_back.png";
constexpr char kEndsTheGame[] = "award_4_card";
const eng::Point kMiddle(240, 400);

void post(const char* name, const char* text) {
    eng::NotificationCenter::shared().postNotification(name, eng::String::create(text));
}

// What each face gives: a message with its amount, or one more shake item.
struct Reward {
    const char* face;
    const char* message;  // null: the shake item
    const char* amount;
};
constexpr Reward kRewards[] = {
    {"card/card_reward0.png", msg::diaaamand_num_tag, "1"}, {"card/card_reward1.png", msg::diaaamand_num_tag, "3"},
    {"card/card_reward2.png", nullptr, nullptr},             {"card/card_reward3.png", msg::gold_num_tag, "200"},
    {"card/card_reward4.png", msg::gold_num_tag, "500"},     {"card/card_reward5.png", msg::gold_num_tag, "2000"},
};

}  // namespace

Reward4Card* Reward4Card::creatCard() {
    eng::Texture2D* back = eng::TextureCache::shared().addImage(kBack);
    // Checked before the card is made, so no card exists without its back picture.
    if (!back) return nullptr;  // logged and counted by the cache
    Reward4Card* card = eng::createAutoreleased<Reward4Card>();
    if (card) card->setTexture(back);
    return card;
}

// The face's full file name is the key, and a name not in the table pays nothing. For example,
// card/card_reward3.png posts gold_num_tag with the text "200", while card/card_reward2.png turns
// a stored shake item count of 4 into 5.
void Reward4Card::payReward(const std::string& face) {
    for (const Reward& reward : kRewards) {
        if (face != reward.face) continue;
        if (reward.message) {
            post(reward.message, reward.amount);
        } else {
            GameProfileConfig& profile = *GameDirector::sharedDirector()->getProfileConfig();
            profile.setIntByTag(ProfileKeys::kShakeItems.name, profile.getIntByTag(ProfileKeys::kShakeItems) + 1);
        }
        return;
    }
}

void Reward4Card::onEnter() {
    eng::Sprite::onEnter();
    eng::TouchDispatcher::shared().addTargetedDelegate(this, kTouchPriority, true);
}

void Reward4Card::onExit() {
    eng::TouchDispatcher::shared().removeDelegate(this);
    eng::Sprite::onExit();
}

bool Reward4Card::contains(eng::Touch* touch) const {
    const eng::Node* parent = getParent();
    // The bounding box is in the parent's coordinates, so the touch is converted to the parent's
    // space, not the card's own. A card without a parent is never hit.
    return parent && getBoundingBox().containsPoint(parent->convertToNodeSpace(touch->getLocation()));
}

bool Reward4Card::onTouchBegan(eng::Touch* touch) { return m_canChoose && contains(touch); }

void Reward4Card::onTouchEnded(eng::Touch* touch) {
    // Asked again at the release, because the finger may have slid off or the card been closed
    // since the touch began.
    if (!m_canChoose || !contains(touch)) return;
    if (!m_isChosen) choose();
    else if (m_canCollect) collect();
}

// The chosen card shows its face, comes to the middle a second later, and the others go.
void Reward4Card::choose() {
    // Set before the animations start, so a second tap during them cannot choose again; it reaches
    // collect() only if m_canCollect is set.
    m_isChosen = true;
    if (!m_isFaceUp) card_trun_animation(true);
    runAction(eng::Sequence::create({eng::DelayTime::create(1.0f), eng::MoveTo::create(0.5f, kMiddle),
                                     eng::CallFunc::create([] {
                                         if (GameWorldScene* scene = GameWorldScene::g_GameWorldScene) scene->remove_cards();
                                     })}));
}

void Reward4Card::collect() {
    // Both flags drop before paying, so further taps during the one-second fade cannot pay the
    // reward twice.
    m_canChoose = false;
    m_canCollect = false;
    payReward(m_rewardImageName);
    card_fade_out();
}

// A two-sided stand-in turns in the card's place while the card itself waits hidden. The swell
// goes on a holder around it: a scale run on the turning card would undo the turn's width.
void Reward4Card::card_trun_animation(bool grow) {
    eng::Node* parent = getParent();
    if (!parent) return;
    const std::string shown = m_isFaceUp ? m_rewardImageName : kBack;
    const std::string next = m_isFaceUp ? kBack : m_rewardImageName;
    ActionTools& tools = *ActionTools::getInstance();
    eng::Node* holder = eng::Node::create();
    holder->setPosition(getPosition());
    holder->setScaleX(getScaleX());
    holder->setScaleY(getScaleY());
    parent->addChild(holder, kFlipZ);
    eng::Node* flip = tools.createCard(shown, next);
    holder->addChild(flip);
    setVisible(false);
    // Swells to one and a half times the card's scale and back within 0.5 s: a card at 0.8 goes to
    // 1.2 and returns to 0.8.
    if (grow)
        holder->runAction(eng::Sequence::create({eng::EaseBackOut::create(eng::ScaleTo::create(0.4f, 1.5f * getScaleX())),
                                                 eng::EaseBackIn::create(eng::ScaleTo::create(0.1f, getScaleX()))}));
    // The reference keeps the card alive until the turn ends, even if it leaves its parent
    // meanwhile. The holder needs none, being the parent of the node that runs the action. It is
    // removed last, after the real card is visible again, so that no gap shows.
    eng::RefPtr<Reward4Card> self(this);
    flip->runAction(eng::Sequence::create({tools.cardFlip(flip, false), eng::DelayTime::create(grow ? 0.1f : 0.0f),
                                           eng::CallFunc::create([self, holder] {
                                               self->card_trun_over();
                                               self->removeNode(holder);
                                           })}));
}

void Reward4Card::card_trun_over() {
    // The side flips first, since the picture is picked by the new side. Until this point
    // m_isFaceUp still names the side the turn started from.
    m_isFaceUp = !m_isFaceUp;
    showPicture(m_isFaceUp ? m_rewardImageName : kBack);
    setVisible(true);
    setOpacity(255);
}

void Reward4Card::showPicture(const std::string& picture) {
    // Taken before the texture is swapped, so the new picture is cut to the card's present size.
    // If the picture cannot be loaded, the old one stays.
    const eng::Size size = getContentSize();
    if (eng::Texture2D* texture = eng::TextureCache::shared().addImage(picture)) {
        setTexture(texture);
        setTextureRect(eng::Rect(0, 0, size.width, size.height));
    }
}

void Reward4Card::card_fade_out() {
    runAction(eng::Sequence::create({eng::FadeOut::create(1.0f), eng::CallFunc::create([this] { card_remove_from_parent(); })}));
}

// The collected card going ends the card game: the level runs again and shows its win.
void Reward4Card::card_remove_from_parent() {
    // Removal can drop the last other reference to the card, yet m_postOnRemove is read
    // afterwards; this reference keeps the object alive until the function returns.
    eng::RefPtr<Reward4Card> self(this);
    removeFromParentAndCleanup(true);
    if (!m_postOnRemove) return;
    // Cleared before posting, so the card ends the game at most once. A card without the flag just
    // disappears.
    m_postOnRemove = false;
    post(msg::remuse_game, kEndsTheGame);
    post(msg::vorn_end, kEndsTheGame);
}

void Reward4Card::removeNode(eng::Node* node) { node->removeFromParentAndCleanup(true); }
