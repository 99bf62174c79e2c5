/*
 * Keeps the life of the defended figure and makes its picture, number and response to taps follow
 * it. `damage` changes the number at once but leaves the picture and the death check to
 * `hurtCallback`, at the end of the hurt animation; `update` then turns the death flag into a
 * single loss notification. `addLife` and `restoreLife` skip that animation and go through
 * `change_form`. The hurt, idle and tap animations share one sprite, so `damage`, `change_form`
 * and an accepted tap first stop whatever runs on it.
 */
#include "Classes/objects/Gear4Vorn.h"

#include <algorithm>

#include "Classes/shell/AnimationEngine.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/MessageNames.h"
#include "Classes/shell/SoundConfig.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TintTo.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchDispatcher.h"
#include "engine/graphics/LabelAtlas.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/tmx/TMXObjectGroup.h"
#include "engine/tmx/TMXTiledMap.h"

namespace {

constexpr char kIdleAnimation[] = "vorn_normal_animation";
constexpr char kIdleFrame[] = "vorn_normal_anim01.png";
constexpr char kTouchAnimation[] = "vorn_touch_animation";
constexpr char kWarningFrame[] = "vorn_warn01.png";
constexpr char kWarningAnimation[] = "vorn_warn_anim";
constexpr char kHeartFrame[] = "life_heart_bg.png";
constexpr char kHealNoteFrame[] = "addheart_noti_img.png";
constexpr char kLifeFont[] = "fonts/vorn_heart_font.png";
constexpr int kLifeFontWidth = 13;
constexpr int kLifeFontHeight = 23;

constexpr float kHurtTintSeconds = 0.1f;
constexpr float kHurtFadeSeconds = 0.3f;
constexpr eng::Color3B kHurtTint{200, 0, 0};
constexpr float kHealNoteSeconds = 0.8f;
constexpr float kHealNoteRise = 50;

/// The centre of the rectangle of `object` ("x", "y", "width", "height" as decimal numbers).
eng::Point centreOf(const eng::Dictionary& object) {
    // A rectangle at (100, 40) that is 60 wide and 80 high gives (130, 80).
    const eng::Rect rect(object.floatForKey("x"), object.floatForKey("y"), object.floatForKey("width"),
                         object.floatForKey("height"));
    return eng::Point(rect.midX(), rect.midY());
}

// Passes null through, so a missing animation leaves the sprite on its still frame and the callers
// need only one test.
eng::Action* forever(eng::ActionInterval* action) {
    return action ? eng::RepeatForever::create(action) : nullptr;
}

}  // namespace

Gear4Vorn* Gear4Vorn::createWithTiledMap(ENTIY_DATA data, eng::TMXTiledMap* map) {
    return createGearEnity<Gear4Vorn>(std::move(data), map);
}

// Some neighbouring values share a picture: a hit from 7 to 6 changes only the number. Zero, and
// the negative values `damage` can leave, fall to the default.
std::string Gear4Vorn::formFrameFor(int life) {
    switch (life) {
        case 10: return kIdleFrame;
        case 9: return "vorn_damage02.png";
        case 8: return "vorn_damage03.png";
        case 7:
        case 6: return "vorn_damage04.png";
        case 5:
        case 4: return "vorn_damage05.png";
        case 3:
        case 2: return "vorn_damage06.png";
        case 1: return "vorn_damage07.png";
        default: return "vorn_damage08.png";
    }
}

bool Gear4Vorn::formWarnsAt(int life) { return life == 2 || life == 3; }

bool Gear4Vorn::initWithTiledMap(ENTIY_DATA data, eng::TMXTiledMap* map) {
    if (!map || !GearEnity::initWithTiledMap(std::move(data), map)) return false;
    m_tiledMap = map;
    // Later methods use the sprite made here without a null test, so a failure has to end the
    // set-up.
    if (!placeOnMap()) return false;
    scheduleUpdate();
    return true;
}

bool Gear4Vorn::placeOnMap() {
    // Both objects are looked up before anything is added, so a failure leaves no half-built Vorn
    // in the map.
    eng::TMXObjectGroup* actors = m_tiledMap->objectGroupNamed("actor");
    eng::Dictionary* vorn = actors ? actors->objectNamed("vorn") : nullptr;
    eng::Dictionary* heartPlace = actors ? actors->objectNamed("xueliang") : nullptr;
    if (!vorn || !heartPlace) {
        // The level cannot be defended without its Vorn: counted like any other missing asset.
        eng::reportMissingAsset("map object", m_tiledMap->getFileName() + ": \"" + (vorn ? "xueliang" : "vorn") +
                                                  "\" in group \"actor\", so there is no Vorn");
        return false;
    }

    m_bindSprite = eng::Sprite::createWithSpriteFrameName(kIdleFrame);
    m_bindSprite->setPosition(centreOf(*vorn));
    m_tiledMap->addChild(m_bindSprite, kVornZ);
    playIdleAnimation();
    // The sprite hangs from the map, not from this node; the node joins the map as well so that it
    // gets `onEnter`, which registers it for touches.
    m_tiledMap->addChild(this);

    eng::Sprite* heart = eng::Sprite::createWithSpriteFrameName(kHeartFrame);
    const eng::Point heartCentre = centreOf(*heartPlace);
    heart->setPosition(heartCentre);
    m_tiledMap->addChild(heart, kVornZ + 1);

    // The heal note rises from here even when the number's font is missing.
    m_lifeLabelPos = eng::Point(heartCentre.x - heart->getContentSize().width / 4 + 5, heartCentre.y);
    // The number stands a quarter of the heart's width left of its centre, plus 5: a centre x of
    // 200 and a width of 80 give 185.
    m_lifeLabel = eng::LabelAtlas::create(std::to_string(m_currentBlood), kLifeFont, kLifeFontWidth, kLifeFontHeight, '0');
    if (m_lifeLabel) {
        m_lifeLabel->setAnchorPoint(eng::Point(0.5f, 0.5f));
        m_lifeLabel->setPosition(m_lifeLabelPos);
        m_tiledMap->addChild(m_lifeLabel.get(), kVornZ + 2);
    }
    return true;
}

void Gear4Vorn::damage(int points) {
    m_vornState = VORN_STATE_HURT;
    // There is no lower limit here: 2 points less 5 leave -3, which `update` raises to 0 and
    // writes into the number.
    m_currentBlood -= points;
    change_life_num();
    // This also drops the callback of a hurt still running, so two hits within 0.4 s end in one
    // `hurtCallback`, which sees the life left after both.
    m_bindSprite->stopAllActions();
    m_bindSprite->runAction(eng::Sequence::create({eng::TintTo::create(kHurtTintSeconds, kHurtTint),
                                                   eng::FadeOut::create(kHurtFadeSeconds),
                                                   eng::CallFunc::create([this] { hurtCallback(); })}));
}

void Gear4Vorn::hurtCallback() {
    // The animation leaves the sprite red and fully transparent; without these two resets the new
    // form would stay invisible.
    m_bindSprite->setColor(eng::Color3B{255, 255, 255});
    m_bindSprite->setOpacity(255);
    eng::NotificationCenter::shared().postNotification(msg::vorn_texiao);
    showFormFrame();
    if (formWarnsAt(m_currentBlood)) addWarning();
    // Only the flag is set here. `update` posts the loss, so it waits for the hurt animation even
    // though the life ran out earlier.
    if (m_currentBlood < 1) {
        m_currentBlood = 0;
        m_isVornDead = true;
    }
}

void Gear4Vorn::addLife(int points) {
    // Capped at full life: 8 points plus 5 give 10.
    m_currentBlood = std::min(m_fullBlood, m_currentBlood + points);
    change_life_num();
    change_form();

    eng::Sprite* note = eng::Sprite::createWithSpriteFrameName(kHealNoteFrame);
    note->setPosition(m_lifeLabelPos);
    // The sprite's parent is the map, the space in which `m_lifeLabelPos` is given. The note's z
    // is one below that of the number.
    m_bindSprite->getParent()->addChild(note, m_bindSprite->getZOrder() + 1);
    note->runAction(eng::Sequence::create(
        {eng::Spawn::create({eng::MoveBy::create(kHealNoteSeconds, eng::Point(0, kHealNoteRise)),
                             eng::FadeOut::create(kHealNoteSeconds)}),
         eng::RemoveSelf::create()}));
}

void Gear4Vorn::restoreLife(int life) {
    // The lower bound keeps a restored Vorn alive: 0 becomes 1, while 15 becomes 10.
    m_currentBlood = std::clamp(life, 1, m_fullBlood);
    change_life_num();
    change_form();
}

void Gear4Vorn::change_form() {
    // Ends a running idle loop, so the restart below cannot leave two at once; a pending
    // `hurtCallback` is dropped with it.
    m_bindSprite->stopAllActions();
    removeWarning();
    m_bindSprite->setColor(eng::Color3B{255, 255, 255});
    // A heal can stop the hurt animation halfway through its fade; the picture must not stay faded.
    m_bindSprite->setOpacity(255);
    showFormFrame();
    if (formWarnsAt(m_currentBlood)) addWarning();
    if (m_currentBlood == m_fullBlood) {
        playIdleAnimation();
        m_vornState = VORN_STATE_NORMAL;
    } else {
        m_vornState = VORN_STATE_HURT;
    }
}

void Gear4Vorn::change_life_num() {
    if (m_lifeLabel) m_lifeLabel->setString(std::to_string(m_currentBlood));
}

void Gear4Vorn::showFormFrame() {
    m_bindSprite->setDisplayFrame(eng::SpriteFrameCache::shared().spriteFrameByName(formFrameFor(m_currentBlood)));
}

void Gear4Vorn::removeWarning() {
    // Most forms have none; removing by tag would complain about every one of them.
    if (eng::Node* warning = m_bindSprite->getChildByTag(kWarningTag)) m_bindSprite->removeChild(warning);
}

void Gear4Vorn::addWarning() {
    // Keeps at most one child with the tag, so repeated calls do not stack warnings.
    removeWarning();
    eng::Sprite* warning = eng::Sprite::createWithSpriteFrameName(kWarningFrame);
    const eng::Size size = m_bindSprite->getContentSize();
    // Child positions count from the sprite's lower left corner, so this is the middle of its top
    // edge: a size of 60 by 90 gives (30, 90).
    warning->setPosition(size.width / 2, size.height);
    m_bindSprite->addChild(warning, 1, kWarningTag);
    if (eng::Action* blink = forever(AnimationEngine::sharedEngine()->getAnimateByName(kWarningAnimation)))
        warning->runAction(blink);
}

void Gear4Vorn::playIdleAnimation() {
    if (eng::Action* idle = forever(AnimationEngine::sharedEngine()->getAnimateByName(kIdleAnimation)))
        m_bindSprite->runAction(idle);
}

void Gear4Vorn::DamageN(int damage, DAMAGE_TYPE type, float value) {
    (void)damage;
    (void)type;
    (void)value;
}

void Gear4Vorn::update(float dt) {
    (void)dt;
    // Runs ahead of the death flag: the number already reads 0 while the last hurt animation is
    // still playing.
    if (m_currentBlood <= 0) {
        m_currentBlood = 0;
        change_life_num();
    }
    // The flag is used up here, while `m_isLostPosted` stays set, so raising the flag again posts
    // nothing more.
    if (m_isVornDead) {
        m_isVornDead = false;
        if (!m_isLostPosted) {
            m_isLostPosted = true;
            eng::NotificationCenter::shared().postNotification(msg::lost_in_game);
        }
    }
}

void Gear4Vorn::onEnter() {
    GearEnity::onEnter();
    // Registered with swallowing on: a claimed tap goes no further, and a refused one passes to
    // the delegates behind.
    eng::TouchDispatcher::shared().addTargetedDelegate(this, kTouchPriority, true);
}

void Gear4Vorn::onExit() {
    eng::TouchDispatcher::shared().removeDelegate(this);
    GearEnity::onExit();
}

bool Gear4Vorn::onTouchBegan(eng::Touch* touch) {
    const eng::Point onMap = m_tiledMap->convertToNodeSpace(touch->getLocation());
    if (!m_bindSprite->getBoundingBox().containsPoint(onMap)) return false;
    // Refusing the touch, rather than claiming and ignoring it, lets a drag that starts on a hurt
    // Vorn still reach the field.
    if (m_vornState != VORN_STATE_NORMAL || m_isTouchAnimating) return false;

    m_isTouchAnimating = true;
    m_bindSprite->stopAllActions();
    eng::FiniteTimeAction* ended = eng::CallFunc::create([this] { touchAnimationEnded(); });
    // Without the tap animation the callback runs alone, so the flag is still cleared and the idle
    // loop still restarts.
    if (eng::Animate* tap = AnimationEngine::sharedEngine()->getAnimateByName(kTouchAnimation))
        m_bindSprite->runAction(eng::Sequence::create({tap, ended}));
    else
        m_bindSprite->runAction(ended);
    GameDirector::sharedDirector()->getSoundConfig()->play_effect(EFFECT_VORN_CLICK);
    return true;
}

// Brings back the idle loop that the tap stopped. A hit during the tap stops this callback too, so
// the loop does not start over the hurt animation.
void Gear4Vorn::touchAnimationEnded() {
    m_isTouchAnimating = false;
    playIdleAnimation();
}
