/*
 * Runs an ink blot from its fall to its wipe. `start_logic` begins a chain of actions: the end of
 * the drop's fall calls `anim_callback`, the end of the spread calls `spread_callback`, and that
 * sets `m_isActive`, the flag that opens the blot to wiping. Touches can arrive as soon as the
 * node has entered the scene, so a move must pass `canBeWiped` before the blot sprite is used.
 * `destoryInk` ends the run by taking first the blot and then the node out of the map.
 */
#include "Classes/objects/Gear4Ink.h"

#include "Classes/shell/AnimationEngine.h"
#include "Classes/shell/MessageNames.h"
#include "Classes/world/GameWorldLayer.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchDispatcher.h"
#include "engine/graphics/Sprite.h"
#include "engine/tmx/TMXTiledMap.h"

namespace {

constexpr char kDropFrame[] = "ink_anim1.png";
constexpr char kBlotFrame[] = "ink_anim2.png";
constexpr float kDropSeconds = 0.2f;
// The drop starts above the top of the screen.
constexpr float kDropStartHeight = 1.3f;

void postText(const char* name, const char* text) {
    eng::NotificationCenter::shared().postNotification(name, eng::String::create(text));
}

}  // namespace

Gear4Ink* Gear4Ink::createWitTiledMap(ENTIY_DATA data, eng::TMXTiledMap* map) {
    return createGearEnity<Gear4Ink>(std::move(data), map);
}

bool Gear4Ink::initWithTiledMap(ENTIY_DATA data, eng::TMXTiledMap* map) {
    if (!map || !GearEnity::initWithTiledMap(std::move(data), map)) return false;
    m_tiledMap = map;
    m_tiledMap->addChild(this);
    return true;
}

void Gear4Ink::start_logic() {
    eng::Sprite* drop = eng::Sprite::createWithSpriteFrameName(kDropFrame);
    const eng::Point landing = m_entityData.position;
    // The drop already has the x of its landing place, so it falls straight down; with a visible
    // height of 640 it starts at 832.
    drop->setPosition(landing.x, eng::Director::shared().getVisibleSize().height * kDropStartHeight);
    m_tiledMap->addChild(drop, kDropZ);
    // The order matters: the blot is in place, at a higher z, before the drop is removed, so no
    // gap shows between them.
    drop->runAction(eng::Sequence::create({eng::MoveTo::create(kDropSeconds, landing),
                                           eng::CallFunc::create([this] { anim_callback(); }), eng::RemoveSelf::create()}));
}

void Gear4Ink::anim_callback() {
    m_blotSprite = eng::Sprite::createWithSpriteFrameName(kBlotFrame);
    m_blotSprite->setPosition(m_entityData.position);
    m_tiledMap->addChild(m_blotSprite, kBlotZ);
    eng::Animate* spread = AnimationEngine::sharedEngine()->getAnimateByName(m_entityData.animationName);
    m_blotSprite->runAction(eng::Sequence::create({spread, eng::CallFunc::create([this] { spread_callback(); })}));
}

void Gear4Ink::spread_callback() {
    m_isActive = true;
    if (m_showingGuide) postText(msg::userguide, "show_ink");
}

void Gear4Ink::destoryInk() {
    if (m_showingGuide) postText(msg::remuse_game, "showink");
    // Cleared along with the sprite pointer: further moves of the same touch then stop at
    // `canBeWiped` instead of reaching a null blot.
    m_isActive = false;
    if (m_gameWorldLayer) m_gameWorldLayer->countInkWiped();
    m_blotSprite->removeFromParentAndCleanup(true);
    m_blotSprite = nullptr;
    // The wipe comes inside a touch dispatch: the ink lives until the frame's pool drains.
    retain();
    autorelease();
    removeFromParentAndCleanup(true);
}

bool Gear4Ink::canBeWiped() const {
    // The guide blot skips the layer test; an ordinary blot without a layer cannot be wiped.
    return m_isActive && (m_showingGuide || (m_gameWorldLayer && m_gameWorldLayer->isCanTouch()));
}

void Gear4Ink::DamageN(int damage, DAMAGE_TYPE type, float value) {
    (void)damage;
    (void)type;
    (void)value;
}

void Gear4Ink::DamageD(int damage, DAMAGE_TYPE type, float value) {
    (void)damage;
    (void)type;
    (void)value;
}

void Gear4Ink::onEnter() {
    GearEnity::onEnter();
    eng::TouchDispatcher::shared().addTargetedDelegate(this, kTouchPriority, false);
}

void Gear4Ink::onExit() {
    eng::TouchDispatcher::shared().removeDelegate(this);
    GearEnity::onExit();
}

bool Gear4Ink::onTouchBegan(eng::Touch* touch) {
    (void)touch;
    // Moves come only for claimed touches, so claiming one before the blot has spread lets a
    // finger already down wipe it later.
    return true;
}

void Gear4Ink::onTouchMoved(eng::Touch* touch) {
    if (!canBeWiped()) return;
    // The blot is a child of the map, so its box is in map space and the touch must be converted
    // first.
    const eng::Point onMap = m_tiledMap->convertToNodeSpace(touch->getLocation());
    if (m_blotSprite->getBoundingBox().containsPoint(onMap)) destoryInk();
}
