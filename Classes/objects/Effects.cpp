/*
 * Shows a reward or loss as rising text and, for a gain, as a wallet note and flying coins.
 * showGoldEffectByFont settles the paid amount, stores it with the kind, and then calls the
 * helpers, which read those stored values; the notify callback comes last. The note and coins hang
 * on the level scene rather than on the caller's node, so without that scene just the rising text
 * and the callback remain.
 */
#include "Classes/objects/Effects.h"

#include <algorithm>

#include "Classes/hud/GameWorldScene.h"
#include "Classes/shell/ActionTools.h"
#include "Classes/shell/GameDirector.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "engine/graphics/LabelAtlas.h"
#include "engine/graphics/Sprite.h"

namespace {

constexpr int kGold = 1;
constexpr int kDiamonds = 2;
constexpr int kGoldPerCoin = 41;
constexpr int kMostCoins = 5;
// Indexed by coin number, so the list needs an entry for each of the kMostCoins coins: one at the
// spot, the rest around it.
constexpr eng::Point kCoinOffsets[kMostCoins] = {{0, 0}, {-20, 20}, {20, 20}, {-40, 0}, {40, 0}};

struct KindLooks {
    eng::Point note;    // where the plus note shows
    eng::Point target;  // where the coins fly
    const char* coin;
};

constexpr KindLooks kGoldLooks{{80, 345}, {27, 294}, "ui/gold.png"};
constexpr KindLooks kDiamondLooks{{400, 345}, {454, 295}, "ui/dia.png"};

const KindLooks* looksOf(int kind) {
    if (kind == kGold) return &kGoldLooks;
    if (kind == kDiamonds) return &kDiamondLooks;
    return nullptr;
}

eng::LabelAtlas* amountLabel(const std::string& text) {
    return eng::LabelAtlas::create(text, "fonts/gold_diamod_num.png", 23, 23, '0');
}

bool doubleGoldOn() { return GameWorldScene::m_isdoubleGold; }

// Wait, grow in, hold, shrink away: the plus note by the wallet.
eng::FiniteTimeAction* noteShow() {
    // The parts start at scale 0, so nothing shows during the 2.4 s wait; the whole run takes 3.5
    // s.
    return eng::Sequence::create({eng::DelayTime::create(2.4f), eng::ScaleTo::create(0.3f, 1), eng::DelayTime::create(0.5f),
                                  eng::ScaleTo::create(0.3f, 0), eng::RemoveSelf::create()});
}

}  // namespace

Effects* Effects::create() { return static_cast<Effects*>((new Effects())->autorelease()); }

void Effects::install() {
    GameDirector* director = GameDirector::sharedDirector();
    // The cast also fails for a different RewardEffects or for none, and both are then replaced by
    // a level effect.
    if (!dynamic_cast<Effects*>(director->getEffects())) director->setEffects(create());
}

// Whole division, then the clamp: 20 gives 0 and so 1 coin, 100 gives 2, 500 gives 12 and so 5.
int Effects::coinCount(int paid) { return std::clamp(paid / kGoldPerCoin, 1, kMostCoins); }

std::string Effects::amountText(int amount, int paid) {
    // With 50 doubled to 100 the text stays "50", next to the x2 picture; a paid amount of -30
    // gives ":30".
    return paid >= 1 ? std::to_string(amount) : ":" + std::to_string(-paid);
}

void Effects::showGoldEffectByFont(eng::Node* parent, eng::Point point, int amount, int kind) {
    const int paid = doubleGoldOn() && amount > 0 ? 2 * amount : amount;
    // Set before the helpers run: flyCoins takes its coin count from m_amount, and the note and
    // coins pick their looks by m_kind.
    m_amount = paid;
    m_kind = kind;
    const std::string text = amountText(amount, paid);
    if (parent) showRisingAmount(parent, point, text);
    eng::Node* screen = GameWorldScene::g_GameWorldScene;
    if (paid > 0 && screen) {
        showWalletNote(screen, text);
        // The point is in the parent's space but the coins are children of the screen, so it goes
        // through world space.
        if (parent) flyCoins(screen, screen->convertToNodeSpace(parent->convertToWorldSpace(point)));
    }
    gold_dimaond_change_notify_callback();
}

void Effects::showRisingAmount(eng::Node* parent, eng::Point point, const std::string& text) const {
    eng::Node* holder = eng::Node::create();
    // Lets the fade on the holder reach the label and the x2 picture.
    holder->setCascadeOpacityEnabled(true);
    holder->setPosition(point);
    parent->addChild(holder, kTextZ);
    const eng::Size size = holder->getContentSize();
    if (doubleGoldOn()) {
        if (eng::Sprite* twice = eng::Sprite::create("fonts/x2.png")) {
            twice->setPosition(size.width + 20, size.height / 2);
            holder->addChild(twice, 2);
        }
    }
    if (eng::LabelAtlas* label = amountLabel(text)) {
        label->setAnchorPoint(eng::Point(0.5f, 0.5f));
        label->setPosition(size.width / 4 + 4, size.height / 2 + 4);
        holder->addChild(label, 2);
    }
    holder->runAction(eng::Spawn::create(
        {eng::Sequence::create({eng::MoveBy::create(0.4f, eng::Point(0, 75)), eng::RemoveSelf::create()}),
         eng::FadeTo::create(1.5f, 0)}));
}

void Effects::showWalletNote(eng::Node* screen, const std::string& text) const {
    const KindLooks* looks = looksOf(m_kind);
    if (!looks) return;
    eng::Sprite* plus = eng::Sprite::create("ui/add.png");
    eng::LabelAtlas* label = amountLabel(text);
    if (plus) {
        // The plus ends 10 points left of the note point and the number starts at it, so longer
        // numbers grow away from the plus.
        plus->setAnchorPoint(eng::Point(1, 0.5f));
        plus->setPosition(looks->note.x - 10, looks->note.y);
    }
    if (label) {
        label->setAnchorPoint(eng::Point(0, 0.5f));
        label->setPosition(looks->note);
    }
    for (eng::Node* part : {static_cast<eng::Node*>(plus), static_cast<eng::Node*>(label)}) {
        if (!part) continue;
        part->setScale(0);
        screen->addChild(part, kTextZ);
        part->runAction(noteShow());
    }
}

void Effects::flyCoins(eng::Node* screen, eng::Point from) const {
    const KindLooks* looks = looksOf(m_kind);
    if (!looks) {
        eng::logOnce("reward effect: no coin picture for kind " + std::to_string(m_kind));
        return;
    }
    const int coins = coinCount(m_amount);
    for (int k = 0; k < coins; ++k) {
        eng::Sprite* coin = eng::Sprite::create(looks->coin);
        if (!coin) return;
        coin->setPosition(from + kCoinOffsets[k]);
        coin->setScale(0);
        screen->addChild(coin, kCoinZ);
        coin->runAction(ActionTools::getInstance()->jumpGold(looks->target, eng::RemoveSelf::create()));
    }
}
