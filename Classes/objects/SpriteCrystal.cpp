/*
 * Draws a glinting crystal that takes taps and, on request, bursts and gives way to a reward
 * picture. The glint starts in init, and touches arrive while the node is on stage, between
 * onEnter and onExit. A tap runs from onTouchBegan through onTouchEnded to the delegate and does
 * not itself start the burst; that waits for a call to animatin_crystal, which ends in
 * replaceByReward.
 */
#include "Classes/objects/SpriteCrystal.h"

#include "Classes/objects/CrystalEndDelegate.h"
#include "Classes/shell/AnimationEngine.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchDispatcher.h"
#include "engine/graphics/SpriteFrameCache.h"

namespace {

constexpr char kFrame[] = "actor_crystail_ice_01.png";
constexpr char kGlintAnimation[] = "crystail_ice_anim";
constexpr char kBurstAnimation[] = "enemy_dead_anim";
constexpr char kRewardImage[] = "Icon-72.png";
constexpr float kBurstDelay = 0.5f;
constexpr float kRewardWait = 0.3f;
constexpr float kRewardRiseSeconds = 1.0f;

}  // namespace

SpriteCrystal* SpriteCrystal::creatWithPositionInTiledMap() {
    auto* crystal = new SpriteCrystal();
    crystal->init();
    crystal->autorelease();
    return crystal;
}

bool SpriteCrystal::init() {
    if (!Sprite::init()) return false;
    initWithSpriteFrame(eng::SpriteFrameCache::shared().spriteFrameByName(kFrame));
    if (eng::Animate* glint = AnimationEngine::sharedEngine()->getAnimateByName(kGlintAnimation))
        runAction(eng::RepeatForever::create(glint));
    return true;
}

void SpriteCrystal::onEnter() {
    Sprite::onEnter();
    // Paired with the removal in onExit, so the dispatcher does not go on calling a crystal that
    // has left the stage.
    eng::TouchDispatcher::shared().addTargetedDelegate(this, kTouchPriority, true);
}

void SpriteCrystal::onExit() {
    eng::TouchDispatcher::shared().removeDelegate(this);
    Sprite::onExit();
}

// The bounding box is in the parent's space, so the touch is converted to that space before the
// test; without a parent there is no such space and the answer is false.
bool SpriteCrystal::containsTouch(const eng::Touch& touch) const {
    return getParent() && getBoundingBox().containsPoint(getParent()->convertToNodeSpace(touch.getLocation()));
}

bool SpriteCrystal::onTouchBegan(eng::Touch* touch) { return isVisible() && containsTouch(*touch); }

void SpriteCrystal::onTouchEnded(eng::Touch* touch) {
    // The box is tested again on release, so a finger that slides off the crystal before lifting
    // does not count as a tap.
    if (containsTouch(*touch) && m_endDelegate) m_endDelegate->crystalTouchEnded();
}

void SpriteCrystal::animatin_crystal() {
    // Ends the endless glint, which would otherwise go on setting frames during the burst.
    stopAllActions();
    runAction(eng::Sequence::create({eng::DelayTime::create(kBurstDelay),
                                     AnimationEngine::sharedEngine()->getAnimateByName(kBurstAnimation),
                                     eng::CallFunc::create([this] { replaceByReward(); })}));
}

void SpriteCrystal::replaceByReward() {
    setVisible(false);
    eng::Node* map = getParent();
    if (!map) return;
    if (eng::Sprite* reward = eng::Sprite::create(kRewardImage)) {
        reward->setPosition(getPosition());
        // The picture becomes a child of the map, not of the crystal, so it outlives the removal
        // below.
        map->addChild(reward, getZOrder());
        const eng::Size size = reward->getContentSize();
        reward->runAction(eng::Sequence::create({eng::DelayTime::create(kRewardWait),
                                                 eng::MoveTo::create(kRewardRiseSeconds,
                                                                     eng::Point(size.width, size.height + kRewardRise))}));
    }
    // Comes last because the steps above still read the crystal's position and z order, and
    // leaving the parent may release it.
    removeFromParentAndCleanup(true);
}
