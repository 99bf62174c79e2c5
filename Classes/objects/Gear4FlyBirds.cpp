/*
 * Flies a bird over the map with a reward picture hung on it and pays the reward when the bird is
 * brought down. After initWithTiledMap has set up sprite and body, one of three flights is
 * started: run_bird_fly_action and bird_first_fly end in the timed wandering of ai_bird, while
 * run_bird_fly_actionMode0 crosses the map once and removes the bird. Damage marks the bird dead,
 * and destory plays the burst, pays through award_callback and then takes away sprite, body and
 * node. A null m_bindSprite means the bird is gone, and the flights, ai_bird and destory test it
 * first.
 */
#include "Classes/objects/Gear4FlyBirds.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>

#include <cmath>

#include "Classes/shell/AnimationEngine.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/MessageNames.h"
#include "Classes/shell/ProfileKeys.h"
#include "Classes/shell/RewardEffects.h"
#include "Classes/world/GameWorldLayer.h"
#include "Classes/world/PhysicsUnits.h"
#include "Classes/world/PhysicsWorld.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/graphics/Sprite.h"
#include "engine/tmx/TMXTiledMap.h"

namespace {

constexpr int kAwardGold = 1;
constexpr int kAwardDiamond = 2;
constexpr char kBurstFrame[] = "yunbao01.png";
constexpr char kBurstAnimation[] = "yunbao_anim";
constexpr float kAnimationPause = 5.0f;
constexpr float kEnterSeconds = 1.0f;
constexpr float kLessonFlySeconds = 2.0f;
constexpr float kLessonWait = 6.0f;
constexpr float kFirstWanderDelay = 1.0f;
constexpr float kFirstBirdWanderDelay = 7.0f;
constexpr float kWanderPause = 0.5f;
constexpr float kWanderMoveSeconds = 1.0f;
constexpr float kWanderReach = 500;
constexpr float kScreenMiddleX = 240;
// Below this a wandering bird always climbs, so it never sinks onto the slingshot.
constexpr float kLowFlight = 700;
// Birds are not hit below this line, which the slingshot's area keeps.
constexpr float kFieldBottom = 250;
constexpr float kEdgeMargin = 80;
const eng::Point kLessonPoint(240, 400);
const eng::Point kFirstBirdRise(0, 250);
constexpr float kCrossLeftX = -600;
constexpr float kCrossRightX = 1000;

eng::Point visibleCentre() {
    const eng::Rect visible = eng::Director::shared().getVisibleRect();
    return eng::Point(visible.midX(), visible.midY());
}

}  // namespace

Gear4FlyBirds* Gear4FlyBirds::createWithTiledMap(ENTIY_DATA data, eng::TMXTiledMap* map, PhysicsWorld* world) {
    return createGearEnity<Gear4FlyBirds>(std::move(data), map, world);
}

const char* Gear4FlyBirds::carriedPictureFor(int awardType, int awardNum) {
    // The diamond test comes first, so its amount does not matter; otherwise -30 gives the bomb
    // and 0 or more the coin.
    if (awardType == kAwardDiamond) return "bird_diamond.png";
    return awardNum < 0 ? "bird_bomb.png" : "bird_coin.png";
}

bool Gear4FlyBirds::initWithTiledMap(ENTIY_DATA data, eng::TMXTiledMap* map, PhysicsWorld* world) {
    if (!map || !world || !GearEnity::initWithTiledMap(std::move(data), map)) return false;
    m_tiledMap = map;
    m_world = world;
    const GameProfileConfig& profile = *GameDirector::sharedDirector()->getProfileConfig();
    m_sceneNum = profile.getIntByTag(ProfileKeys::kSceneNumber);
    m_gameNum = profile.getIntByTag(ProfileKeys::kGameNumber);
    // Every bird pays gold: the diamond bag is never carried.
    if (m_entityData.awardType == kAwardDiamond) m_entityData.awardType = kAwardGold;
    m_life = m_maxLife = m_entityData.hp;

    m_bindSprite = eng::Sprite::createWithSpriteFrameName(m_entityData.imageName);
    playAnimation();
    m_bindSprite->setPosition(m_entityData.position);
    // The sprite carries the kind: a bird's tag on the map is how the timer sees one is out.
    m_tiledMap->addChild(m_bindSprite, kSpriteZ, m_entityData.kind);

    m_userInfo.kind = USERINFO_WALL;
    // Needs the sprite in place: the body takes its position and radius from it.
    makeBody();
    m_tiledMap->addChild(this);
    return true;
}

void Gear4FlyBirds::playAnimation() {
    eng::Animate* flap = AnimationEngine::sharedEngine()->getAnimateByName(m_entityData.animationName);
    if (!flap) return;
    if (m_entityData.animationMode == 0) {
        m_bindSprite->runAction(eng::RepeatForever::create(flap));
    } else if (m_entityData.callbackAfterAnimation) {
        m_bindSprite->runAction(eng::Sequence::create(
            {flap, eng::DelayTime::create(kAnimationPause), eng::CallFunc::create([this] { anim_callback(); })}));
    } else {
        m_bindSprite->runAction(flap);
    }
}

void Gear4FlyBirds::anim_callback() {
    if (!m_bindSprite) return;
    // Queues itself again at the end, so the bird flaps, rests 5 s and flaps on until its sprite
    // is gone.
    m_bindSprite->runAction(eng::Sequence::create({AnimationEngine::sharedEngine()->getAnimateByName(m_entityData.animationName),
                                                   eng::DelayTime::create(kAnimationPause),
                                                   eng::CallFunc::create([this] { anim_callback(); })}));
}

void Gear4FlyBirds::makeBody() {
    m_body = createStaticBody(*m_world, m_bindSprite->getPosition());
    if (!m_body) return;
    b2CircleShape circle;
    // Box2D works in metres; a sprite 64 points wide gets a radius of 32 points, converted.
    circle.m_radius = physics::toMetres(m_bindSprite->getContentSize().width / 2);
    addSolidFixture(*m_body, circle, {0, 0.5f, 3.0f});
}

void Gear4FlyBirds::hangPicture(const char* file, float heightFactor) {
    m_picture = eng::Sprite::create(file);
    if (!m_picture) return;
    const eng::Size size = m_bindSprite->getContentSize();
    m_picture->setPosition(size.width / 3, heightFactor * size.height / 3);
    m_bindSprite->addChild(m_picture);
}

void Gear4FlyBirds::faceLeft() {
    // Flipping mirrors the sprite's own picture and not its children, so the hung picture is moved
    // by hand, from a third of the width to two thirds. Call this after hangPicture, or there is
    // no picture to move.
    m_bindSprite->setFlipX(true);
    const eng::Size size = m_bindSprite->getContentSize();
    if (m_picture) m_picture->setPosition(size.width * 2 / 3, 1.1f * size.height / 3);
}

void Gear4FlyBirds::run_bird_fly_action() {
    if (!m_bindSprite) return;
    hangPicture(carriedPictureFor(m_entityData.awardType, m_entityData.awardNum), 1.1f);
    const eng::Point at = m_bindSprite->getPosition();
    if (m_sceneNum == 1 && m_gameNum == 4 && m_gameWorldLayer && m_gameWorldLayer->isFirstBirdGuide()) {
        if (at.x > visibleCentre().x) faceLeft();
        // Cleared so that the next bird takes the ordinary flight.
        m_gameWorldLayer->setFirstBirdGuide(false);
        // The bird arrives after 2 s and the guide message goes out; 6 s later runAI starts, and
        // its own delay of 1 s puts the first wander at 9 s.
        m_bindSprite->runAction(eng::Sequence::create({eng::MoveTo::create(kLessonFlySeconds, kLessonPoint),
                                                       eng::CallFunc::create([this] { postMeg(); }),
                                                       eng::DelayTime::create(kLessonWait),
                                                       eng::CallFunc::create([this] { runAI(); })}));
        return;
    }
    const float r = static_cast<float>(eng::random::fraction());
    const float top = eng::Director::shared().getVisibleRect().maxY() / 3;
    // A random height between a third of the visible top and the start height: with top 300, start
    // 700 and r 0.25 the bird aims at 400.
    const float y = top + (at.y - top) * r;
    const float windowWidth = eng::Director::shared().getWinSize().width;
    eng::Point target;
    if (at.x < 0) {
        target = eng::Point((m_tiledMap->getContentSize().width - windowWidth) / 2 + kEdgeMargin, y);
    } else {
        faceLeft();
        target = eng::Point(windowWidth - kEdgeMargin, y);
    }
    // This move carries no wander tag, so ai_bird would not stop it; it lasts as long as the
    // timer's first delay and is over when wandering moves the bird.
    m_bindSprite->runAction(eng::MoveTo::create(kEnterSeconds, target));
    schedule(&Gear4FlyBirds::ai_bird, kWanderSeconds, kWanderSteps, kFirstWanderDelay);
}

void Gear4FlyBirds::runAI() { schedule(&Gear4FlyBirds::ai_bird, kWanderSeconds, kWanderSteps, kFirstWanderDelay); }

void Gear4FlyBirds::postMeg() {
    eng::NotificationCenter::shared().postNotification(msg::userguide, eng::String::create("show_bird"));
}

void Gear4FlyBirds::ai_bird(float /*dt*/) {
    if (!m_bindSprite) {
        unschedule(&Gear4FlyBirds::ai_bird);
        return;
    }
    // The last wander may still be running; two moves at once would fight over the position.
    if (eng::Action* last = m_bindSprite->getActionByTag(kWanderTag)) m_bindSprite->stopAction(last);
    const eng::Point at = m_bindSprite->getPosition();
    // The step is 0 to 500 long and is turned towards the middle: a fraction of 0.3 gives 200,
    // used as -200 for a bird at x 400.
    float dx = std::fabs(kWanderReach - static_cast<float>(eng::random::fraction()) * 2 * kWanderReach);
    if (at.x > kScreenMiddleX) dx = -dx;
    m_bindSprite->setFlipX(dx < 0);
    float dy = kWanderReach - static_cast<float>(eng::random::fraction()) * 2 * kWanderReach;
    // At y 600 a drawn dy of -400 becomes 400; at 700 or above it stays and the bird may sink.
    if (at.y < kLowFlight) dy = std::fabs(dy);
    eng::Action* wander = eng::Sequence::create(
        {eng::DelayTime::create(kWanderPause), eng::MoveTo::create(kWanderMoveSeconds, eng::Point(at.x + dx, at.y + dy))});
    wander->setTag(kWanderTag);
    m_bindSprite->runAction(wander);
}

void Gear4FlyBirds::run_bird_fly_actionMode0(int direction) {
    if (!m_bindSprite) return;
    hangPicture(carriedPictureFor(m_entityData.awardType, m_entityData.awardNum), 1.0f);
    const eng::Point at = m_bindSprite->getPosition();
    if (at.x > kScreenMiddleX) faceLeft();
    // The direction picks the side to leave by, while the facing above follows the start position,
    // so the caller has to pass a direction that matches the side the bird starts on.
    const eng::Point out(direction != 0 ? kCrossLeftX : kCrossRightX, at.y);
    m_bindSprite->runAction(eng::Sequence::create({eng::MoveTo::create(kCrossSeconds, out), eng::CallFunc::create([this] {
                                                       // A bird that gets across pays nothing. removeNode
                                                       // comes last, as it may free the object the other
                                                       // calls need.
                                                       removeSprite();
                                                       removeBody();
                                                       removeNode();
                                                   })}));
}

void Gear4FlyBirds::bird_first_fly() {
    if (!m_bindSprite) return;
    hangPicture("bird_diamond.png", 1.1f);
    m_bindSprite->runAction(eng::MoveTo::create(kLessonFlySeconds, visibleCentre() + kFirstBirdRise));
    // The flight takes 2 s and the wander delay is 7 s, so the bird hovers for about 5 s.
    schedule(&Gear4FlyBirds::ai_bird, kWanderSeconds, kWanderSteps, kFirstBirdWanderDelay);
}

void Gear4FlyBirds::DamageD(int damage, DAMAGE_TYPE /*type*/, float /*value*/) {
    if (m_isDead) return;
    m_life -= damage;
    // Marks the death only; sprite and body stay for the caller to deal with, unlike in DamageN.
    if (m_life <= 0) m_isDead = true;
}

void Gear4FlyBirds::DamageN(int damage, DAMAGE_TYPE /*type*/, float /*value*/) {
    const bool wasAlive = !m_isDead;
    m_life -= damage;
    if (!wasAlive || m_life >= 1) return;
    // The bird goes at once, with no burst and no award; a later destory finds no sprite and
    // returns.
    m_isDead = true;
    removeBody();
    removeSprite();
}

void Gear4FlyBirds::destory_callback() {
    const bool wasAlive = !m_isDead;
    m_life -= 1;
    if (wasAlive && m_life <= 0) m_isDead = true;
}

void Gear4FlyBirds::destory() {
    unscheduleAllSelectors();
    if (!m_bindSprite) return;
    // A bird outside the field goes without burst or award.
    if (isBindSpriteOutsideField(kFieldBottom)) {
        removeSprite();
        return;
    }
    // Kept because the award is paid when the burst has ended.
    m_deathPos = m_bindSprite->getPosition();
    eng::Sprite* burst = eng::Sprite::createWithSpriteFrameName(kBurstFrame);
    burst->setPosition(m_deathPos);
    m_tiledMap->addChild(burst, m_bindSprite->getZOrder() + 1);
    m_bindSprite->stopAllActions();
    m_bindSprite->setVisible(false);
    burst->runAction(eng::Sequence::create({AnimationEngine::sharedEngine()->getAnimateByName(kBurstAnimation),
                                            eng::CallFunc::create([this] {
                                                award_callback();
                                                removeSprite();
                                                removeBody();
                                                removeNode();
                                            }),
                                            eng::RemoveSelf::create()}));
}

void Gear4FlyBirds::award_callback() {
    if (m_entityData.awardType == kAwardGold) {
        // The death position is in map points, hence the map as parent. A bomb's negative amount
        // is handed on as it is and shows as a loss.
        GameDirector::sharedDirector()->getEffects()->showGoldEffectByFont(m_tiledMap, m_deathPos, m_entityData.awardNum,
                                                                           kAwardGold);
    } else if (m_entityData.awardType == kAwardDiamond) {
        // Birds pay gold only (see init); the diamond box belongs to the award boxes.
        eng::logInfo("bird: a diamond award is not paid by birds");
    }
}

// Queued once, whoever asks first (the world after a hit, or the bird as it goes): a body must
// never outlive the bird its user data names.
void Gear4FlyBirds::removeBody() {
    if (m_body && markDestroyQueued()) m_world->destroyBody(m_body);
}

void Gear4FlyBirds::removeSprite() {
    if (!m_bindSprite) return;
    m_bindSprite->removeFromParentAndCleanup(true);
    m_bindSprite = nullptr;
    // The picture is a child of the sprite and went with it.
    m_picture = nullptr;
}

void Gear4FlyBirds::removeNode() { removeFromParentAndCleanup(true); }

// Removes the bird without burst or award. The node goes last, since this may free the bird while
// the other steps still need its members.
void Gear4FlyBirds::kill() {
    removeSprite();
    removeBody();
    removeNode();
}
