/*
 * Holds enemies at a fence until their strikes break it. A timer runs start_logic, which tests
 * enemy sprites against a small square and hands the wire to those that meet it; hurt then takes
 * life per strike and calls to_destory once it falls below 0. The node and its sprite are separate
 * children of the map, so breaking removes the picture while the node stays.
 */
#include "Classes/objects/Gear4ElectrifiedWire.h"

#include "Classes/objects/WireStoppable.h"
#include "Classes/shell/AnimationEngine.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TintTo.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/tmx/TMXTiledMap.h"

namespace {

constexpr float kCheckSeconds = 0.1f;
constexpr float kHoldSide = 20;
constexpr float kFlashSeconds = 0.2f;
constexpr eng::Color3B kFlashRed{255, 0, 0};
constexpr eng::Color3B kPlain{255, 255, 255};

}  // namespace

Gear4ElectrifiedWire* Gear4ElectrifiedWire::createWithTiledMap(ENTIY_DATA data, eng::TMXTiledMap* map,
                                                               eng::Array* enemies) {
    return createGearEnity<Gear4ElectrifiedWire>(std::move(data), map, enemies);
}

bool Gear4ElectrifiedWire::initWithTiledMap(ENTIY_DATA data, eng::TMXTiledMap* map, eng::Array* enemies) {
    if (!map || !GearEnity::initWithTiledMap(std::move(data), map)) return false;
    // Checked before anything joins the map, and playAnimation relies on it: it uses the animation
    // without a null test.
    if (!AnimationEngine::sharedEngine()->getAnimateByName(m_entityData.animationName)) {
        eng::reportMissingAsset("animation of the electrified wire", m_entityData.animationName);
        return false;
    }
    // hurt lowers m_maxLife, which getLife returns, and leaves m_life as it is.
    m_life = m_maxLife = m_entityData.hp;
    m_tiledMap = map;
    m_enemies = enemies;
    m_tiledMap->addChild(this, m_entityData.hp);

    m_bindSprite = eng::Sprite::createWithSpriteFrameName(m_entityData.imageName);
    m_bindSprite->setPosition(m_entityData.position);
    m_tiledMap->addChild(m_bindSprite, kSpriteZ, kSpriteTag);
    playAnimation();
    schedule(&Gear4ElectrifiedWire::start_logic, kCheckSeconds);
    return true;
}

void Gear4ElectrifiedWire::playAnimation() {
    eng::Animate* spark = AnimationEngine::sharedEngine()->getAnimateByName(m_entityData.animationName);
    // Mode 0 sparks forever; other modes play once, and call anim_callback at the end if the
    // record asks for it.
    if (m_entityData.animationMode == 0) {
        m_bindSprite->runAction(eng::RepeatForever::create(spark));
    } else if (m_entityData.callbackAfterAnimation) {
        m_bindSprite->runAction(eng::Sequence::create({spark, eng::CallFunc::create([this] { anim_callback(); })}));
    } else {
        m_bindSprite->runAction(spark);
    }
}

eng::Rect Gear4ElectrifiedWire::holdSquare() const {
    const eng::Rect box = m_bindSprite->getBoundingBox();
    // For a sprite centred at (100, 100) the square spans x 80 to 100 and y 120 to 140.
    return eng::Rect(box.midX() - kHoldSide, box.midY() + kHoldSide, kHoldSide, kHoldSide);
}

void Gear4ElectrifiedWire::start_logic(float /*dt*/) {
    if (m_isWireDead || !m_enemies) return;
    const eng::Rect square = holdSquare();
    for (std::size_t i = 0; i < m_enemies->count(); ++i) {
        auto* enemy = m_enemies->objectAtIndexAs<GearEnity>(i);
        auto* stoppable = dynamic_cast<WireStoppable*>(enemy);
        // Enemies already held are skipped, so a later check does not stop them a second time.
        if (!stoppable || stoppable->isWireStopped() || !enemy->getBindSprite()) continue;
        if (enemy->getBindSprite()->getBoundingBox().intersectsRect(square)) stoppable->stop_running(this, true);
    }
}

void Gear4ElectrifiedWire::hurt() {
    if (m_isWireDead) return;
    m_maxLife -= kStrikeDamage;
    // A life of 100 goes to 66, 32 and -2, so the third strike breaks the wire; exactly 0 still
    // stands.
    if (m_maxLife < 0) {
        m_isWireDead = true;
        to_destory();
        return;
    }
    flashRed();
}

void Gear4ElectrifiedWire::flashRed() {
    // A quick second strike replaces the running flash, found by its tag; the spark animation goes
    // on.
    if (eng::Action* last = m_bindSprite->getActionByTag(kFlashTag)) m_bindSprite->stopAction(last);
    eng::Action* flash = eng::Sequence::create({eng::TintTo::create(kFlashSeconds, kFlashRed),
                                                eng::TintTo::create(kFlashSeconds, kPlain)});
    flash->setTag(kFlashTag);
    m_bindSprite->runAction(flash);
}

void Gear4ElectrifiedWire::to_destory() {
    // The checks go first, because holdSquare reads the sprite without a null test.
    unscheduleAllSelectors();
    if (m_bindSprite) m_bindSprite->removeFromParentAndCleanup(true);
    m_bindSprite = nullptr;
}
