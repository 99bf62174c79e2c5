// What hurts an enemy: the three damage entries, the shell, the hit display, the status effects
// with their pictures and timers, and the shake item's death.

#include <box2d/b2_body.h>

#include <string>

#include "Classes/enemy/Enemy.h"
#include "Classes/shell/ActionKit.h"
#include "Classes/shell/AnimationEngine.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/MessageNames.h"
#include "Classes/shell/SoundConfig.h"
#include "Classes/world/GameWorldLayer.h"
#include "Classes/world/PhysicsWorld.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/String.h"
#include "engine/events/NotificationCenter.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"

namespace {

constexpr int kGoldLoot = 99;
constexpr int kHitEffectZ = 2;
constexpr int kShellBreakZ = 9999999;
constexpr int kSlowZ = 9999999;
constexpr float kJoltSeconds = 0.08f;
constexpr float kJoltReach = 5;
constexpr float kSlowShare = 0.5f;
constexpr float kDotTickSeconds = 1.0f;
constexpr float kBloodFadeSeconds = 0.5f;
// The black hole draws an enemy in, spinning, over this long.
constexpr float kSwallowSeconds = 0.4f;
// A turn of 30 degrees every 0.05 s makes about 240 degrees within the 0.4 s of the swallow.
constexpr float kSwallowTurnSeconds = 0.05f;
constexpr float kSwallowTurnDegrees = 30;
// The slow of every stone but the uncharged gold one, which divides the speed by its own factor.
constexpr int kPlainSlow = 0;
const char* const kBareHurtAnimation = "e2_hurt_juXie";

eng::Animate* animateNamed(const std::string& name) {
    // An empty name is a kind without that animation; callers get null and must be ready to show
    // nothing.
    return name.empty() ? nullptr : AnimationEngine::sharedEngine()->getAnimateByName(name);
}

eng::Action* foreverNamed(const std::string& name) {
    eng::Animate* animate = animateNamed(name);
    return animate ? eng::RepeatForever::create(animate) : nullptr;
}

void postGold(int amount) {
    eng::NotificationCenter::shared().postNotification(msg::gold_num_tag, eng::String::create(std::to_string(amount)));
}

// Effect values reach the timers as whole seconds: 0.5 ends at the next tick, 2.9 after 2 s.
int wholeSeconds(float value) { return static_cast<int>(value); }

}  // namespace

void Enemy::DamageD(int damage, DAMAGE_TYPE type, float value) {
    // The result of takeHit is dropped: a killing hit leaves m_isDead set, and the caller has to
    // run the death.
    if (!m_canBeHurt) return;
    takeHit(damage, type, value, true, kPlainSlow);
}

void Enemy::DamageN(int damage, DAMAGE_TYPE type, float value) {
    if (!m_canShoot || !m_canBeHurt) return;
    if (takeHit(damage, type, value, false, kPlainSlow)) dieOfDamageN(true);
}

void Enemy::DamageN2(int damage, DAMAGE_TYPE type, float value, float factor, float /*timesNum*/) {
    if (!m_canShoot || !m_canBeHurt) return;
    // The factor loses its fraction: 2.9 divides by 2. Anything between 0 and 1 becomes 0, which
    // is kPlainSlow, so it halves the speed and never reaches the division.
    if (takeHit(damage, type, value, false, static_cast<int>(factor))) dieOfDamageN(false);
}

bool Enemy::takeHit(int damage, DAMAGE_TYPE type, float value, bool canFreeze, int slowDivisor) {
    GameDirector::sharedDirector()->getSoundConfig()->play_effect(EFFECT_HIT);
    // The sound comes before this check, so an absorbed hit is heard too. The hit that breaks the
    // shell is not absorbed and goes on to the life with its full damage.
    if (m_isHaveEtra && extraDamage()) return false;
    const int seconds = wholeSeconds(value);
    switch (type) {
        // The parameter hides the method of the same name, hence the explicit this.
        case DAMAGE_NORMAL: this->damage(damage); break;
        case DAMAGE_CONTINUOUS: chixushanghaiDamage(damage, seconds); break;
        case DAMAGE_SLOW:
            if (slowDivisor == kPlainSlow) slowSpeedDamage(damage, seconds);
            else slowSpeedDamage2(damage, seconds, slowDivisor);
            break;
        case DAMAGE_STUN: xuanYunDamage(damage, seconds); break;
        case DAMAGE_FREEZE:
            // Without canFreeze the whole hit is dropped, its damage included, yet the method
            // still returns true.
            if (canFreeze) bingdong(damage, seconds);
            break;
        // Here the whole number is a multiplier and not a time.
        case DAMAGE_GOLD_MULTIPLY: jinbijiabei(damage, seconds); break;
        default: break;
    }
    return true;
}

void Enemy::dieOfDamageN(bool paysLoot) {
    // Runs after every hit that got past the shell, so it first has to tell a killed enemy from
    // one that is merely hurt.
    if (!m_isDead || m_currentBlood >= 1) return;
    if (m_worldLayer) m_worldLayer->countKill();
    if (paysLoot && m_enemyDATA.lootId == kGoldLoot) postGold(m_enemyDATA.lootCount);
    // queueBody returns true just once, which keeps a second killing hit from starting the death
    // display again.
    if (queueBody()) destory();
}

bool Enemy::queueBody() {
    if (!markDestroyQueued()) return false;
    // Box2D cannot destroy a body in the middle of a step, so the layer's list is preferred and
    // the world is asked directly only when no layer is set. An enemy without a body still returns
    // true, so its death goes on.
    if (m_worldLayer && m_body)
        m_worldLayer->pushDestoryBodyToVector(m_body);
    else if (m_world && m_body)
        m_world->destroyBody(m_body);
    return true;
}

bool Enemy::extraDamage() {
    // With m_extraBlood at 2, the first hit leaves 1 and is absorbed; the second leaves 0, breaks
    // the shell and returns false.
    if (--m_extraBlood > 0) return true;
    m_isHaveEtra = false;
    if (m_mySprite)
        m_mySprite->setDisplayFrame(eng::SpriteFrameCache::shared().spriteFrameByName(lookOf(m_enemyDATA.id, m_isShelled).frame));
    // Both names are needed for the burst. Without them the enemy loses the extra layer but stays
    // marked as shelled.
    if (!m_enemyDATA.shellBreakAnimation.empty() && !m_enemyDATA.shellBreakFrame.empty()) breakShell();
    return false;
}

// The shell bursts off the crab; from now on it walks and hurts bare.
void Enemy::breakShell() {
    if (!m_mySprite) return;
    m_mySprite->stopAllActions();
    // The state changes before the burst is made, so a missing burst frame still leaves the enemy
    // bare.
    m_isShelled = false;
    m_hurtAnimName = kBareHurtAnimation;
    eng::Sprite* burst = eng::Sprite::createWithSpriteFrameName(m_enemyDATA.shellBreakFrame);
    if (!burst) return;
    const eng::Size size = m_mySprite->getContentSize();
    burst->setPosition(size.width / 2, size.height / 2);
    m_mySprite->addChild(burst, kShellBreakZ);
    eng::Animate* play = animateNamed(m_enemyDATA.shellBreakAnimation);
    // The cast gives both branches one pointer type, which the conditional operator needs. With no
    // animation the burst removes itself at once.
    burst->runAction(play ? static_cast<eng::Action*>(eng::Sequence::create({play, eng::RemoveSelf::create()}))
                          : eng::RemoveSelf::create());
}

bool Enemy::loseLife(int damage) {
    // A life of 10 hit for 4 leaves 6 and returns false; a further 6 leaves 0 and returns true.
    // The life may go below zero. This sets the flag alone, and starting the death is left to the
    // callers.
    m_currentBlood -= damage;
    if (m_currentBlood > 0) return false;
    m_isDead = true;
    return true;
}

void Enemy::damage(int damage) {
    if (loseLife(damage) || !m_mySprite) return;
    // The end of the hit display sets the walk going again, and a frozen enemy shows none.
    if (!m_isFrozen) m_isMoving = false;
    // Stops the walking animation, or the hurt loop of an earlier hit, so that two animations do
    // not fight over the sprite's frame.
    m_mySprite->stopAllActions();
    if (eng::Action* hurt = foreverNamed(m_hurtAnimName)) m_mySprite->runAction(hurt);
    showHitUnlessFrozen();
}

void Enemy::showHitUnlessFrozen() {
    if (!m_isFrozen) showShake();
    showBlood();
}

void Enemy::showShake() {
    m_mySprite->setOpacity(255);
    // A jolt still running is stopped before the position is read, so two jolts never move the
    // sprite at once. From x 100 the new one goes to 95 and then to 105, in 0.16 s altogether.
    if (m_mySprite->getActionByTag(kJoltTag)) m_mySprite->stopActionByTag(kJoltTag);
    const eng::Point at = m_mySprite->getPosition();
    eng::Action* jolt = eng::Sequence::create({eng::MoveTo::create(kJoltSeconds, at - eng::Point(kJoltReach, 0)),
                                               eng::MoveTo::create(kJoltSeconds, at + eng::Point(kJoltReach, 0))});
    jolt->setTag(kJoltTag);
    m_mySprite->runAction(jolt);

    eng::Sprite* splash = eng::Sprite::createWithSpriteFrameName("enemy_normal_damage01.png");
    eng::Animate* play = animateNamed("enemy_hurt_anim");
    // damage has cleared m_isMoving and waits for the end of the splash, so without a splash the
    // walk must be set going here or the enemy would stand still.
    if (!splash || !play) {
        recovery_callback();
        return;
    }
    const eng::Size size = m_mySprite->getContentSize();
    splash->setPosition(size.width / 2, size.height / 2);
    // The recovery call runs on the splash and not on the enemy sprite, so a later hit that stops
    // the enemy's actions does not cancel it.
    m_mySprite->addChild(splash, kHitEffectZ);
    // The removal stops the splash's own actions, so the walk is set going before it.
    splash->runAction(eng::Sequence::create({play, eng::CallFunc::create([this] { recovery_callback(); }), eng::RemoveSelf::create()}));
}

void Enemy::recovery_callback() {
    // Stun and freeze have flags of their own, which stay as they are here; the end of a jolt does
    // not end either of them.
    m_isMoving = true;
    playAnimation();
}

void Enemy::showBlood() {
    showBlowLogic(0);
    for (eng::Sprite* bar : {m_bloodBg, m_bloodFg}) {
        if (!bar) continue;
        // A bar faded out by an earlier hit is brought back to full before it fades again.
        bar->setOpacity(255);
        ActionKit::sharedActionKit()->fadeToAction(bar, kBloodFadeSeconds, 0, true);
    }
}

void Enemy::addStatusOverlay(int tag, const std::string& frame, const std::string& animation, eng::Point at, int z) {
    // Clearing the tag first keeps one picture for each status, however often the effect is
    // renewed. Callers make sure the enemy sprite exists.
    removeOverlay(tag);
    eng::Sprite* overlay = eng::Sprite::createWithSpriteFrameName(frame);
    if (!overlay) return;
    overlay->setPosition(at);
    m_mySprite->addChild(overlay, z, tag);
    if (eng::Action* play = foreverNamed(animation)) overlay->runAction(play);
}

void Enemy::removeOverlay(int tag) {
    if (m_mySprite && m_mySprite->getChildByTag(tag)) m_mySprite->removeChildByTag(tag);
}

void Enemy::restartOnce(void (Enemy::*selector)(float), int seconds) {
    // Effects renew and do not add up: a 3 second stun hit again after 2 seconds with another 3
    // ends 5 seconds after the first hit.
    if (isScheduled(selector)) unschedule(selector);
    scheduleOnce(selector, static_cast<float>(seconds));
}

void Enemy::slowSpeedDamage(int damage, int seconds) { slowBy(damage, seconds, m_baseSpeed * kSlowShare); }

void Enemy::slowSpeedDamage2(int damage, int seconds, int factor) {
    // The factor must not be 0; takeHit sends that value to slowSpeedDamage instead. A base speed
    // of 3 with factor 2 gives 1.5.
    slowBy(damage, seconds, m_baseSpeed / static_cast<float>(factor));
}

// Slows never compound: each sets the speed from the base speed. A frozen enemy takes the damage
// but no slow, and a slow already running keeps its speed and its end.
void Enemy::slowBy(int damage, int seconds, float speed) {
    if (loseLife(damage) || !m_mySprite) return;
    showHitUnlessFrozen();
    removeOverlay(kSlowTag);
    if (m_isFrozen) return;
    const eng::Size size = m_mySprite->getContentSize();
    addStatusOverlay(kSlowTag, "enemy_jiansuchixu1.png", "enemy_slow_chixu", eng::Point(size.width / 2, 10), kSlowZ);
    m_speed = speed;
    restartOnce(&Enemy::slow_speed_recovery_callback, seconds);
}

void Enemy::slow_speed_recovery_callback(float /*dt*/) {
    if (!m_mySprite) return;
    removeOverlay(kSlowTag);
    playAnimation();
    // A slow that runs out during a lesson's halt must not set the enemy walking; resetEnemy gives
    // the speed back then.
    m_speed = m_isHalted ? 0 : m_baseSpeed;
}

void Enemy::xuanYunDamage(int damage, int seconds) {
    // A killing hit returns before the stun, so no picture or timer is started on a dying enemy.
    if (loseLife(damage) || !m_mySprite) return;
    showHitUnlessFrozen();
    m_isStunned = true;
    const eng::Size size = m_mySprite->getContentSize();
    addStatusOverlay(kStunTag, "enemy_xuanyun_01.png", "enemy_xuanyun_anim", eng::Point(size.width / 2, size.height - 10), 0);
    restartOnce(&Enemy::xuanyun_recovery_callback, seconds);
}

void Enemy::xuanyun_recovery_callback(float /*dt*/) {
    m_isStunned = false;
    removeOverlay(kStunTag);
}

void Enemy::bingdong(int damage, int seconds) {
    // Frozen first, so the freezing hit itself shows no jolt.
    m_isFrozen = true;
    if (loseLife(damage) || !m_mySprite) return;
    m_mySprite->stopAllActions();
    showBlood();
    // A half-done walking pulse would stay frozen at its size.
    m_mySprite->setScale(1.0f);
    const eng::Size size = m_mySprite->getContentSize();
    addStatusOverlay(kFreezeTag, "enemy_bingdong.png", "", eng::Point(size.width / 2, 10), 0);
    // The hurt animation loops under the ice until freezed_recovery_callback calls playAnimation.
    if (eng::Action* hurt = foreverNamed(m_hurtAnimName)) m_mySprite->runAction(hurt);
    restartOnce(&Enemy::freezed_recovery_callback, seconds);
}

void Enemy::freezed_recovery_callback(float /*dt*/) {
    // Cleared ahead of the sprite check, so the flag ends with its timer even when the sprite is
    // gone.
    m_isFrozen = false;
    if (!m_mySprite) return;
    removeOverlay(kFreezeTag);
    playAnimation();
}

void Enemy::chixushanghaiDamage(int damage, int seconds) {
    // The newest burn replaces the tick damage of the one before; they do not add up. A burn of 5
    // for 3 seconds takes 5 now, 5 after one second and 5 after two, and the tick due at three
    // coincides with the timer that ends the burn.
    m_dotDamage = damage;
    m_currentBlood -= damage;
    if (isScheduled(&Enemy::chixushanghai_schedule)) unschedule(&Enemy::chixushanghai_schedule);
    if (m_currentBlood < 1) {
        m_isDead = true;
        return;
    }
    if (!m_mySprite) return;
    showHitUnlessFrozen();
    schedule(&Enemy::chixushanghai_schedule, kDotTickSeconds, eng::kRepeatForever, kDotTickSeconds);
    // This sprite is made just to measure the flame and is never added to a node. A frame 40
    // points high puts the picture 10 points above the enemy's top edge.
    eng::Sprite* probe = eng::Sprite::createWithSpriteFrameName("enemy_chixu_anim_01.png");
    const float lift = probe ? probe->getContentSize().height / 4 : 0;
    const eng::Size size = m_mySprite->getContentSize();
    addStatusOverlay(kDotTag, "enemy_chixu_anim_01.png", "enemy_chixu_anim", eng::Point(size.width / 2, size.height + lift), 0);
    restartOnce(&Enemy::chixushanghai_recovery_callback, seconds);
}

// A burn that kills ends the enemy at once, without counting the kill or paying gold.
void Enemy::chixushanghai_schedule(float /*dt*/) {
    // A tick takes life directly, asking neither the shell nor m_canBeHurt. With 7 life and a burn
    // of 5, the first tick leaves 2 and shows a jolt, and the second ends the enemy.
    const int left = m_currentBlood - m_dotDamage;
    if (left > 0) {
        m_currentBlood = left;
        if (!m_isFrozen && m_mySprite) showShake();
        return;
    }
    // Comes before destory, so it cannot cancel a timer that destory might start.
    unscheduleAllSelectors();
    if (queueBody()) destory();
    m_currentBlood = 0;
    m_isDead = true;
}

void Enemy::chixushanghai_recovery_callback(float /*dt*/) {
    // isBurning reads this value, so zero is what ends the burning state for the outside.
    m_dotDamage = 0;
    removeOverlay(kDotTag);
    if (isScheduled(&Enemy::chixushanghai_schedule)) unschedule(&Enemy::chixushanghai_schedule);
}

void Enemy::jinbijiabei(int damage, int multiplier) {
    // Checked before the life is taken, since damage lowers m_currentBlood. Only the killing hit
    // pays: a multiplier of 2 posts 200 gold.
    if (m_currentBlood - damage <= 0) postGold(multiplier * 100);
    this->damage(damage);
}

void Enemy::swallowInto(eng::Point hole) {
    queueBody();
    m_currentBlood = 0;
    m_isDead = true;
    stopPolls();
    if (!m_mySprite) return;
    // An enemy under the ice item has its actions paused; the hole takes it all the same.
    resumeSchedulerAndActions();
    m_mySprite->resumeSchedulerAndActions();
    if (m_iceOverlay) m_iceOverlay->setVisible(false);
    // Set before the swallow starts, because showGold runs at its end and the gold belongs at the
    // hole.
    m_deathPosition = hole;
    m_mySprite->stopAllActions();
    // The spin has no end of its own; it stops when dropSprite removes the sprite.
    m_mySprite->runAction(eng::RepeatForever::create(eng::RotateBy::create(kSwallowTurnSeconds, kSwallowTurnDegrees)));
    m_mySprite->runAction(eng::Sequence::create({
        eng::Spawn::create({eng::MoveTo::create(kSwallowSeconds, hole), eng::ScaleTo::create(kSwallowSeconds, 0)}),
        eng::CallFunc::create([this] {
            // The step that lets the enemy node go comes last, as the calls before it still use
            // this enemy.
            dropSprite();
            showGold();
            destory_callback();
        }),
    }));
}

void Enemy::huangdong_function() {
    queueBody();
    m_currentBlood = 0;
    if (m_mySprite) {
        if (eng::Animate* hurt = animateNamed(m_hurtAnimName)) {
            // Has to come before startDeathFlight, so that no action of the flight is stopped. The
            // hurt animation plays once here, while the spin of 20 degrees every 0.05 s, a full
            // turn in 0.9 s, goes on.
            m_mySprite->stopAllActions();
            m_mySprite->runAction(hurt);
            m_mySprite->runAction(eng::RepeatForever::create(eng::RotateBy::create(0.05f, 20)));
        }
        startDeathFlight();
    }
    stopPolls();
}
