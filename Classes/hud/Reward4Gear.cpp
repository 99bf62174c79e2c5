/*
 * Turns a reward type into a tappable icon and a finished tap into one notification. A small table
 * ties each type to its picture, its message and an optional text, and both creation and tapping
 * look the type up there. The icon listens for touches between entering and leaving the stage,
 * claims a touch that begins on it, and posts its message and removes itself if that touch also
 * ends on it.
 */
#include "Classes/hud/Reward4Gear.h"

#include "Classes/shell/MessageNames.h"
#include "engine/base/String.h"
#include "engine/events/NotificationCenter.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchDispatcher.h"
#include "engine/graphics/SpriteFrameCache.h"

namespace {

// Each icon: its picture and what tapping it posts (a null text posts no object).
struct Kind {
    int type;
    const char* frame;
    const char* message;
    const char* text;
};
constexpr Kind kKinds[] = {
    {Reward4Gear::kDapangStone, "stone_dapang_wait01.png", msg::shiyong_stone, "manji_dapang"},
    {Reward4Gear::kBaobaoStone, "stone_baobao_wait.png", msg::shiyong_stone, "manji_baobao"},
    {Reward4Gear::kShake, "shake_icon.png", msg::skill_yao_1_yao, nullptr},
};

// Null for a type outside the table; creatReward then makes no icon.
const Kind* kindOf(int type) {
    for (const Kind& kind : kKinds)
        if (kind.type == type) return &kind;
    return nullptr;
}

}  // namespace

Reward4Gear* Reward4Gear::creatReward(int type) {
    const Kind* kind = kindOf(type);
    if (!kind) return nullptr;
    eng::SpriteFrame* frame = eng::SpriteFrameCache::shared().spriteFrameByName(kind->frame);
    if (!frame) return nullptr;  // logged and counted by the cache
    Reward4Gear* icon = eng::createAutoreleased<Reward4Gear>();
    if (!icon) return nullptr;
    icon->initWithSpriteFrame(frame);
    icon->m_type = type;
    return icon;
}

void Reward4Gear::onEnter() {
    eng::Sprite::onEnter();
    eng::TouchDispatcher::shared().addTargetedDelegate(this, kTouchPriority, true);
}

void Reward4Gear::onExit() {
    eng::TouchDispatcher::shared().removeDelegate(this);
    eng::Sprite::onExit();
}

bool Reward4Gear::contains(eng::Touch* touch) const {
    const eng::Node* parent = getParent();
    // The bounding box lies in the parent's space, so the touch is converted there first; without
    // a parent nothing is hit.
    return parent && getBoundingBox().containsPoint(parent->convertToNodeSpace(touch->getLocation()));
}

bool Reward4Gear::onTouchBegan(eng::Touch* touch) { return contains(touch); }

void Reward4Gear::onTouchEnded(eng::Touch* touch) {
    // A finger that slid off spends nothing: the icon stays and can be tapped again.
    if (!contains(touch)) return;
    const Kind* kind = kindOf(m_type);
    eng::RefPtr<Reward4Gear> self(this);  // the dispatcher still holds the touch's claimer
    if (kind) eng::NotificationCenter::shared().postNotification(kind->message, kind->text ? eng::String::create(kind->text) : nullptr);
    removeFromParentAndCleanup(true);
}
