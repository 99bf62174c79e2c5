/*
 * Puts a tappable award on a map and ends it in one of two ways. init builds the sprite, its
 * glows, the expiry timer and the tap area, and joins the map last; from onEnter to onExit the
 * award receives touches. A tap on diamonds runs killNode2, the timer runs killNode, and both
 * finish in leaveMap, after which the award may be gone.
 */
#include "Classes/objects/Gear4Award.h"

#include "Classes/hud/GameWorldScene.h"
#include "Classes/shell/AnimationEngine.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/RewardEffects.h"
#include "Classes/world/GameWorldLayer.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RefPtr.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchDispatcher.h"
#include "engine/graphics/Sprite.h"
#include "engine/tmx/TMXTiledMap.h"

namespace {

constexpr char kDiamondAnimation[] = "dimand_anim";
constexpr float kGoldScale = 0.3f;
constexpr float kGlowDegreesPerSecond = 360;
// The effect's number for diamonds, which differs from the award type kDiamond (0).
constexpr int kDiamondEffect = 2;

}  // namespace

Gear4Award* Gear4Award::createAndAddInMap(int type, int amount, eng::TMXTiledMap* map, const std::string& image,
                                          eng::Point position) {
    return eng::createAutoreleased<Gear4Award>(type, amount, map, image, position);
}

bool Gear4Award::init(int type, int amount, eng::TMXTiledMap* map, const std::string& image, eng::Point position) {
    if (!map || !eng::Node::init()) return false;
    m_awardType = type;
    m_amount = amount;
    m_tiledMap = map;
    m_position = position;
    if (type == kDiamond) {
        m_targetPoint = GameWorldScene::m_gDmPoint;
        m_sprite = eng::Sprite::createWithSpriteFrameName(image);
        if (eng::Animate* sparkle = AnimationEngine::sharedEngine()->getAnimateByName(kDiamondAnimation))
            m_sprite->runAction(eng::RepeatForever::create(sparkle));
    } else {
        m_targetPoint = GameWorldScene::m_gGdPoint;
        m_sprite = eng::Sprite::create(image);
        // A missing gold image leaves an empty sprite, because the steps below use m_sprite
        // unchecked.
        if (!m_sprite) m_sprite = eng::Sprite::create();
        m_sprite->setScale(kGoldScale);
    }
    // On the sprite, so that stopping the sprite's actions on a tap cancels the expiry as well.
    m_sprite->runAction(eng::Sequence::create(
        {eng::DelayTime::create(kLifeSeconds), eng::CallFunc::create([this] { killNode(); })}));

    const eng::Size size = m_sprite->getContentSize();
    m_sprite->setPosition(size.width / 2, size.height / 2);
    addChild(m_sprite);
    setContentSize(size);
    setAnchorPoint(eng::Point(0.5f, 0.5f));
    setPosition(position);
    addGlow("diamond_light_bg.png");
    addGlow("diamond_light_fg.png");
    m_isCollectable = true;

    const eng::Rect box = getBoundingBox();
    // A 40 x 30 award at (200, 300) has its box from (180, 285) to (220, 315); the touch area then
    // runs from (140, 255) to (220, 315).
    m_touchRect = eng::Rect(box.origin.x - size.width, box.origin.y - size.height, 2 * size.width, 2 * size.height);
    // Joined last, since entering a running map registers for touches and the tap area must be
    // ready by then.
    m_tiledMap->addChild(this, kAwardZ);
    return true;
}

void Gear4Award::addGlow(const char* frame) {
    eng::Sprite* glow = eng::Sprite::createWithSpriteFrameName(frame);
    const eng::Size size = m_sprite->getContentSize();
    glow->setPosition(size.width / 2, size.height / 2);
    // As a child of the sprite at z -1 the glow is drawn behind the picture and leaves with it.
    m_sprite->addChild(glow, -1);
    glow->runAction(eng::RepeatForever::create(eng::RotateBy::create(1, kGlowDegreesPerSecond)));
}

void Gear4Award::onEnter() {
    eng::Node::onEnter();
    // The registration is undone in onExit, so the dispatcher does not keep an award that has left
    // the scene.
    eng::TouchDispatcher::shared().addTargetedDelegate(this, kTouchPriority, false);
}

void Gear4Award::onExit() {
    eng::TouchDispatcher::shared().removeDelegate(this);
    eng::Node::onExit();
}

bool Gear4Award::onTouchBegan(eng::Touch* touch) {
    const eng::Point onMap = m_tiledMap->convertToNodeSpace(touch->getLocation());
    if (!m_isCollectable || !m_touchRect.containsPoint(onMap)) return false;
    // Cleared first, so a second tap cannot bank the award again.
    m_isCollectable = false;
    m_sprite->stopAllActions();
    if (m_awardType == kDiamond) killNode2();
    return true;
}

void Gear4Award::killNode2() {
    // Read now, because leaveMap drops the sprite.
    const eng::Point onScreen = convertToWorldSpace(m_sprite->getPosition());
    GameDirector::sharedDirector()->getEffects()->showGoldEffectByFont(m_tiledMap, onScreen, m_amount, kDiamondEffect);
    // The map is the level world's; a map shown anywhere else keeps no count.
    if (auto* world = dynamic_cast<GameWorldLayer*>(m_tiledMap->getParent())) world->addDiamondsPicked(m_amount);
    leaveMap();
}

void Gear4Award::killNode() { leaveMap(); }

void Gear4Award::leaveMap() {
    // Removal from the map may drop the last reference; this one keeps the object alive until the
    // function returns.
    eng::RefPtr<Gear4Award> self(this);
    m_isCollectable = false;
    removeAllChildren(true);
    m_sprite = nullptr;
    removeFromParentAndCleanup(true);
}
