/*
 * Shows a swirling hole with a fixed life: init starts the swirl and a timer side by side, and the
 * timer ends in vanish, which takes the hole off its parent and tells listeners.
 */
#include "Classes/objects/SpriteHeidong.h"

#include "Classes/shell/AnimationEngine.h"
#include "Classes/shell/MessageNames.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/events/NotificationCenter.h"
#include "engine/graphics/SpriteFrameCache.h"

namespace {

constexpr char kFrame[] = "heidong_anim01.png";
constexpr char kAnimation[] = "heidong_anim";

}  // namespace

SpriteHeidong* SpriteHeidong::create_heidong() {
    auto* hole = new SpriteHeidong();
    hole->init();
    hole->autorelease();
    return hole;
}

bool SpriteHeidong::init() {
    if (!Sprite::init()) return false;
    // A missing frame leaves an empty sprite that still lives its 4.5 s and lets the tilt go.
    initWithSpriteFrame(eng::SpriteFrameCache::shared().spriteFrameByName(kFrame));
    if (eng::Animate* swirl = AnimationEngine::sharedEngine()->getAnimateByName(kAnimation))
        runAction(eng::RepeatForever::create(swirl));
    // A separate action from the swirl, since a step placed after an endless one in the same
    // sequence would not be reached.
    runAction(eng::Sequence::create({eng::DelayTime::create(kLifeSeconds), eng::CallFunc::create([this] { vanish(); })}));
    return true;
}

void SpriteHeidong::vanish() {
    removeFromParentAndCleanup(true);
    // Posted after the removal, so a listener finds the hole already gone from its parent.
    eng::NotificationCenter::shared().postNotification(msg::zhongli_false);
}
