/*
 * Fires slingshot stones at enemies and structures by two separate paths. A pushed stone gets a
 * dynamic circle body, and the physics world carries it from there. A thrown stone has no body:
 * its sprite is moved by actions, and a landing callback at the end of the move deals the damage.
 * Single-hit landings strike once and remove the stone, while area landings start a timer that
 * strikes until the effect time is up. Landings find their targets by walking the physics bodies
 * and measure from the stone's sprite, so taking the stone off the map has to be their last step.
 */
#include "Classes/shot/Stone.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>

#include <string>

#include "Classes/enemy/Enemy.h"
#include "Classes/shell/AnimationEngine.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/MessageNames.h"
#include "Classes/shell/SoundConfig.h"
#include "Classes/world/GameWorldLayer.h"
#include "Classes/world/PhysicsUnits.h"
#include "Classes/world/PhysicsWorld.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"
#include "engine/base/String.h"
#include "engine/events/NotificationCenter.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/tmx/TMXTiledMap.h"

namespace {

constexpr float kDensity = 0.8f;
// Box2D by default gives a contact the larger restitution of its two fixtures, so 1 makes a stone
// bounce back at full speed even from a dull surface.
constexpr float kRestitution = 1.0f;
// Stones never touch each other.
constexpr int kStoneGroup = -1;
// A stone that hits only enemies sits in its own category and sees enemy bodies only.
constexpr std::uint16_t kEnemyOnlyCategory = 0x0004;
// This is also the category Box2D gives a fixture whose filter is left alone, so such fixtures
// count as enemy bodies for the stone's mask.
constexpr std::uint16_t kEnemyCategory = 0x0001;
// The body is a third of the picture without its 40-point halo.
constexpr float kHaloWidth = 40;
// The share yields the radius, not the diameter: a picture 100 points wide gives (100 - 40) / 3 =
// 20 points of radius.
constexpr float kBodyShare = 3;

// The rise and the fall must add up to kThrowSeconds (0.8 + 0.2 = 1.0), or the arc would end
// before or after the landing.
constexpr float kRiseScale = 2.5f;
constexpr float kRiseSeconds = 0.8f;
constexpr float kFallScale = 0.8f;
constexpr float kFallSeconds = 0.2f;
constexpr float kRingScale = 2.0f;
constexpr float kRingSeconds = 0.2f;
// Longer than the one-second tick, so the burn passed on with one tick reaches beyond the next.
constexpr float kLastingBurnSeconds = 2.0f;
constexpr float kLastingStunSeconds = 0.5f;

// Where the companions of a multi-shot start, in steps of (100, 50) points around the stone;
// the steps skip the stone's own place.
constexpr float kCompanionStepX = 100;
constexpr float kCompanionStepY = 50;
constexpr int kFirstCompanionX = -2;
constexpr int kFirstCompanionY = -3;

// A range test, so it relies on the enemy kinds lying side by side in the enumeration, from the
// normal one to the gold one.
bool isEnemyKind(int kind) { return kind >= USERINFO_ENEMY_NORMAL && kind <= USERINFO_ENEMY_GOLD; }
bool isStructureKind(int kind) { return kind == USERINFO_PROP || kind == USERINFO_WALL; }

// Only walking enemies count in the combo number.
bool isWalking(GearEnity& entity) {
    const auto* enemy = dynamic_cast<const Enemy*>(&entity);
    return enemy && enemy->isMoving();
}

// The uncharged gold stone divides an enemy's speed by `factor`; other entities take its slow as
// any other landing.
void slowByFactor(GearEnity& entity, int damage, float seconds, float factor, int timesNum) {
    if (auto* enemy = dynamic_cast<Enemy*>(&entity))
        enemy->DamageN2(damage, DAMAGE_SLOW, seconds, factor, static_cast<float>(timesNum));
    else
        entity.DamageN(damage, DAMAGE_SLOW, seconds);
}

// A null or non-interval animation fails the cast and gives null, which is why callers test the
// result before running it.
eng::Action* forever(eng::FiniteTimeAction* animation) {
    auto* interval = dynamic_cast<eng::ActionInterval*>(animation);
    return interval ? eng::RepeatForever::create(interval) : nullptr;
}

// The next factor of a companion's offset: 0 is the stone's own place, so it becomes 1.
int nextFactor(int factor) { return factor + 1 == 0 ? 1 : factor + 1; }

eng::Point centreOf(const eng::Rect& box) { return eng::Point(box.midX(), box.midY()); }

void playSound(EFFECT_TAG tag) { GameDirector::sharedDirector()->getSoundConfig()->play_effect(tag); }

}  // namespace

// A failed init returns before the stone is added to the map, so the release here drops the sole
// reference. After success the map keeps the stone alive beyond the autorelease.
Stone* Stone::createWithMap(eng::TMXTiledMap* map, const GameUserInfo& info, eng::Point /*point*/, PhysicsWorld* world) {
    auto* stone = new Stone();
    if (!stone->init(map, info, world)) {
        stone->release();
        return nullptr;
    }
    stone->autorelease();
    return stone;
}

// The sprite is added to the map beside the stone, not under it, so moving or removing the stone
// node does not touch the sprite. The game layer starts as null and has to be set by the caller;
// the landing code tests it before use.
bool Stone::init(eng::TMXTiledMap* map, const GameUserInfo& info, PhysicsWorld* world) {
    if (!map || !world || !eng::Node::init()) return false;
    setGameWorldLayer(nullptr);
    setWorld(world);
    m_userInfo = info;
    m_tiledMap = map;
    m_bindSprite = eng::Sprite::createWithSpriteFrameName(info.bulletInfo.waitFrame);
    // Hidden by opacity, which both ways of firing set back to 255.
    m_bindSprite->setOpacity(0);
    m_bindSprite->setAnchorPoint(eng::Point(0.5f, 0.5f));
    map->addChild(m_bindSprite, kSpriteZ);
    map->addChild(this);
    return true;
}

// The sprite stays on the map and m_bindSprite stays set, so a repeated call does no harm. After
// removeFromMap the pointer is null and the call does nothing.
void Stone::destory() {
    if (!m_bindSprite) return;
    m_bindSprite->setVisible(false);
    // Hidden for good: its spin, glow and flames would turn unseen to the end of the level.
    m_bindSprite->stopAllActions();
    // Actions belong to the node that runs them, so stopping the sprite's own does not reach the
    // glow and flames on its children.
    for (eng::Node* child : m_bindSprite->getChildren()) child->stopAllActions();
}

void Stone::DamageD(int /*damage*/, DAMAGE_TYPE /*type*/, float /*value*/) { m_isDead = true; }

// Call this once per stone, because each call makes another body and m_body keeps just the latest.
// The sprite must be in place before createBody, which takes the body's start position and radius
// from it.
void Stone::push_force(eng::Point point, b2Vec2 impulse) {
    m_isLaunched = true;
    m_bindSprite->setOpacity(255);
    m_bindSprite->setPosition(point);
    m_userInfo.kind = USERINFO_STONE;
    const BulletInfo& bullet = m_userInfo.bulletInfo;
    if (bullet.skill == BULLET_SKILL_NORMAL_WITH_LIGHT) {
        eng::Sprite* glow = eng::Sprite::createWithSpriteFrameName("enemy_fire01.png");
        glow->setPosition(centreOf(eng::Rect(eng::Point(), m_bindSprite->getContentSize())));
        m_bindSprite->addChild(glow, -1);
        if (eng::Action* flicker = forever(AnimationEngine::sharedEngine()->getAnimateByName("enemy_fire_anim")))
            glow->runAction(flicker);
    }
    createBody(impulse);
    // This stops the sprite's own actions; the flicker started above runs on the child and goes
    // on.
    m_bindSprite->stopAllActions();
    m_bindSprite->setScale(1.0f);
    if (eng::Action* spin = forever(AnimationEngine::sharedEngine()->getAnimateByName(bullet.rotateAnimation)))
        m_bindSprite->runAction(spin);
    // buf_num counts this stone too: a value of 3 brings two companions, and 1 brings none.
    if (bullet.skill == BULLET_SKILL_LIANFA) setup_lianfa(bullet.buf_num - 1, point, impulse);
}

// Builds the body in metres from the sprite's place and width in points. The link to the stone
// goes into the definition, so the body can be traced back to its entity from the moment it
// exists.
void Stone::createBody(b2Vec2 impulse) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = physics::toMetres(m_bindSprite->getPosition());
    definition.gravityScale = 1;
    definition.linearDamping = 0;
    definition.angularDamping = 0;
    GearEnityLink::store(definition.userData, this);
    m_body = m_world->createBody(definition);
    if (!m_body) return;  // asked for inside a physics call-back; the world has said so

    // A picture too small for its halo still gets a body the solver can hold.
    const float radius = (m_bindSprite->getBoundingBox().size.width - kHaloWidth) / kBodyShare;
    b2CircleShape circle;
    // A picture 40 points wide or less gives a radius of zero or below, which is raised to Box2D's
    // smallest useful length. The shape may live on the stack because CreateFixture copies it.
    circle.m_radius = std::max(physics::toMetres(radius), b2_linearSlop);
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.friction = 0;
    fixture.restitution = kRestitution;
    fixture.density = kDensity;
    fixture.isSensor = false;
    // Two fixtures sharing a negative group never collide, whatever their categories and masks
    // say. Against other groups the bits below decide.
    fixture.filter.groupIndex = kStoneGroup;
    const bool hitsEverything = m_userInfo.bulletInfo.collidesAll;
    // Contact needs both masks to agree. A stone that hits only enemies has category 0x0004 and
    // mask 0x0001, so an enemy fixture must accept 0x0004 in its own mask or the stone flies
    // through it.
    fixture.filter.categoryBits = hitsEverything ? kEnemyCategory : kEnemyOnlyCategory;
    fixture.filter.maskBits = hitsEverything ? 0xFFFF : kEnemyCategory;
    m_body->CreateFixture(&fixture);

    // The fixture has to exist first, since its area and density set the mass that turns the
    // impulse into speed. Applied at the centre of mass, the impulse adds no spin.
    m_body->ApplyLinearImpulse(impulse, m_body->GetWorldCenter(), true);
    // Hits cannot turn the body; the turning seen on screen belongs to the sprite.
    m_body->SetFixedRotation(true);
    m_body->ResetMassData();
}

// Calls push_force on each companion, which would lead back here if the copied skill were not
// changed. A count of zero or less makes none.
void Stone::setup_lianfa(int count, eng::Point point, b2Vec2 impulse) {
    GameUserInfo companionInfo = m_userInfo;
    // Companions are plain stones, so they do not multiply again.
    companionInfo.bulletInfo.skill = BULLET_SKILL_NORMAL;
    int factorX = kFirstCompanionX;
    int factorY = kFirstCompanionY;
    // The two factors step separately and each skips 0. Five companions start at (-200, -150),
    // (-100, -100), (100, -50), (200, 50) and (300, 100) from the stone.
    for (int i = 1; i <= count; ++i) {
        if (Stone* companion = createWithMap(m_tiledMap, companionInfo, point, m_world)) {
            // A new stone has no layer, so it is handed on before the companion flies. The same
            // impulse on the same picture gives equal speed, hence the parallel flight.
            companion->setGameWorldLayer(m_gameWorldLayer);
            companion->push_force(point + eng::Point(kCompanionStepX * factorX, kCompanionStepY * factorY), impulse);
        }
        factorX = nextFactor(factorX);
        factorY = nextFactor(factorY);
    }
}

// The flames are a child of the sprite, so they travel with it and keep burning when a launch
// stops the sprite's own actions. Call it while the sprite is still on the map.
void Stone::addShootFireEffect() {
    eng::Sprite* fire = eng::Sprite::createWithSpriteFrameName("stone_fire_anim_01.png");
    fire->setAnchorPoint(eng::Point(0.5f, 0.5f));
    fire->setPosition(centreOf(eng::Rect(eng::Point(), m_bindSprite->getContentSize())));
    fire->setFlipY(true);
    m_bindSprite->addChild(fire, 1);
    if (eng::Action* flames = forever(AnimationEngine::sharedEngine()->getAnimateByName("stone_anim_4_fire")))
        fire->runAction(flames);
}

// Unlike the other throws, this one plays no sound at the start or at the landing.
void Stone::startThrow4AFei(eng::Point from, eng::Point to) { startThrow(from, to, &Stone::throwCallback4AFei); }

void Stone::startThrow4AFeiChiXuAndXuanyun(eng::Point from, eng::Point to) {
    playSound(EFFECT_THROW);
    startThrow(from, to, &Stone::throwCallback4AFeilChixuXuanyun);
}

void Stone::startThrow4Tuhao(eng::Point from, eng::Point to) {
    playSound(EFFECT_THROW);
    startThrow(from, to, &Stone::throwCallback);
}

void Stone::startThrow4Tuhao2(eng::Point from, eng::Point to) {
    playSound(EFFECT_THROW);
    startThrow(from, to, &Stone::throwCallback2);
}

// The stone rises towards the viewer and drops again while it travels, so it seems to arc.
void Stone::startThrow(eng::Point from, eng::Point to, void (Stone::*landing)()) {
    m_isLaunched = true;
    m_bindSprite->stopAllActions();
    m_bindSprite->setOpacity(255);
    m_bindSprite->setPosition(from);
    m_bindSprite->setScale(1.0f);
    if (eng::Action* spin =
            forever(AnimationEngine::sharedEngine()->getAnimateByName(m_userInfo.bulletInfo.rotateAnimation)))
        m_bindSprite->runAction(spin);
    // Runs alongside the scaling below. The callback holds a bare pointer to the stone, which must
    // therefore outlive the flight; stopping the sprite's actions also cancels the landing.
    m_bindSprite->runAction(eng::Sequence::create(
        {eng::MoveTo::create(kThrowSeconds, to), eng::CallFunc::create([this, landing] { (this->*landing)(); })}));
    m_bindSprite->runAction(eng::Sequence::create(
        {eng::ScaleTo::create(kRiseSeconds, kRiseScale), eng::ScaleTo::create(kFallSeconds, kFallScale)}));
}

void Stone::throwCallback4AFei() {
    showAreaEffect();
    schedule(&Stone::range_damage, kAreaTickSeconds);
}

void Stone::throwCallback4AFeilChixuXuanyun() {
    playSound(EFFECT_BOOM);
    showAreaEffect();
    schedule(&Stone::range_damage_chixu_xuanyun, kLastingAreaTickSeconds);
}

// Undoes what the flight left on the sprite: the spin's last picture and a scale near 0.8. The
// effect's picture is a child of the map, so it has to be removed separately when the time is up.
void Stone::showAreaEffect() {
    m_bindSprite->stopAllActions();
    m_bindSprite->setDisplayFrame(eng::SpriteFrameCache::shared().spriteFrameByName(m_userInfo.bulletInfo.waitFrame));
    m_bindSprite->setScale(1.0f);
    playOnGround(false);
    m_areaEffect = eng::Sprite::createWithSpriteFrameName("range_attack_effect01.png");
    m_areaEffect->setPosition(m_bindSprite->getPosition());
    m_tiledMap->addChild(m_areaEffect, m_bindSprite->getZOrder() + 1, kAreaEffectTag);
    if (eng::Action* glow = forever(AnimationEngine::sharedEngine()->getAnimateByName("range_attack_anim")))
        m_areaEffect->runAction(glow);
}

// Dust and ring are children of the map, not of the stone, so they play to the end although a
// single-hit landing removes the stone right away. Each removes itself afterwards.
void Stone::playOnGround(bool withRing) {
    const eng::Point where = m_bindSprite->getPosition();
    const int below = m_bindSprite->getZOrder() - 1;
    eng::Sprite* dust = eng::Sprite::createWithSpriteFrameName("on_ground01.png");
    dust->setPosition(where);
    m_tiledMap->addChild(dust, below);
    dust->runAction(eng::Sequence::create(
        {AnimationEngine::sharedEngine()->getAnimateByName("on_ground_anim"), eng::RemoveSelf::create()}));
    if (!withRing) return;
    eng::Sprite* ring = eng::Sprite::createWithSpriteFrameName("stone_tuhao_circle.png");
    ring->setPosition(where);
    m_tiledMap->addChild(ring, below);
    ring->runAction(eng::Sequence::create({eng::ScaleTo::create(kRingSeconds, kRingScale), eng::RemoveSelf::create()}));
}

void Stone::range_damage(float dt) {
    // True means the stone has left the map and may be deleted, so nothing of it may be touched
    // after that.
    if (endAreaEffectIfDue()) return;
    int walking = 0;
    const int damage = m_userInfo.bulletInfo.damage;
    for (GearEnity* entity : entitiesInRange()) {
        countHit();
        const int kind = entity->getUserInfo().kind;
        // Structures lose a fixed 1 per tick whatever the stone's damage; enemies take the full
        // amount.
        if (isStructureKind(kind)) entity->DamageN(1, DAMAGE_GEAR, 0);
        if (isEnemyKind(kind)) {
            entity->DamageN(damage, DAMAGE_NORMAL, 0);
            if (isWalking(*entity)) ++walking;
        }
    }
    if (m_gameWorldLayer) m_gameWorldLayer->display_attack_num(walking, m_bindSprite->getPosition());
    m_effectTime += dt;
}

// An enemy takes effect values as whole seconds, so the stun ends with the next tick.
void Stone::range_damage_chixu_xuanyun(float dt) {
    if (endAreaEffectIfDue()) return;
    const int damage = m_userInfo.bulletInfo.damage;
    for (GearEnity* entity : entitiesInRange()) {
        countHit();
        const int kind = entity->getUserInfo().kind;
        if (isStructureKind(kind)) entity->DamageN(damage, DAMAGE_GEAR, 0);
        if (isEnemyKind(kind)) {
            // Each tick hits an enemy twice, once for the burn and once for the stun, both with
            // the full damage. Structures take it once, and no combo number is shown.
            entity->DamageN(damage, DAMAGE_CONTINUOUS, kLastingBurnSeconds);
            entity->DamageN(damage, DAMAGE_STUN, kLastingStunSeconds);
        }
    }
    m_effectTime += dt;
}

bool Stone::endAreaEffectIfDue() {
    // Checked before the tick's damage, while the time is added after it. With buf_time 1 and
    // ticks of 0.3 s, damage falls at 0, 0.3, 0.6 and 0.9, and the fifth tick finds 1.2 and ends
    // the effect.
    if (m_effectTime < m_userInfo.bulletInfo.buf_time) return false;
    // The timer stops first so that no tick can find the sprite gone; removeFromMap comes last
    // because it may delete the stone.
    unscheduleAllSelectors();
    if (m_areaEffect) m_areaEffect->removeFromParentAndCleanup(true);
    m_areaEffect = nullptr;
    removeFromMap();
    return true;
}

void Stone::throwCallback() {
    playSound(EFFECT_BOOM);
    m_bindSprite->stopAllActions();
    playOnGround(true);
    const int damage = m_userInfo.bulletInfo.damage;
    // A charged stone with damage 10 hits for 20.
    const int hit = isCharged() ? 2 * damage : damage;
    int walking = 0;
    for (GearEnity* entity : entitiesUnder()) {
        countHit();
        const int kind = entity->getUserInfo().kind;
        if (isStructureKind(kind)) entity->DamageN(hit, DAMAGE_NORMAL, static_cast<float>(m_userInfo.bulletInfo.buf_num));
        if (isEnemyKind(kind)) {
            entity->DamageN(hit, DAMAGE_NORMAL, 0);
            if (isWalking(*entity)) ++walking;
        }
    }
    // Must precede the removal, since it reads the sprite's position.
    showCombo(walking);
    removeFromMap();
}

// The gold stone always hits twice as hard; only a charged one slows enemies by a plain half.
void Stone::throwCallback2() {
    playSound(EFFECT_BOOM);
    m_bindSprite->stopAllActions();
    playOnGround(true);
    const BulletInfo& bullet = m_userInfo.bulletInfo;
    const int hit = 2 * bullet.damage;
    const float seconds = static_cast<float>(bullet.buf_num);
    const bool charged = isCharged();
    int walking = 0;
    for (GearEnity* entity : entitiesUnder()) {
        countHit();
        const int kind = entity->getUserInfo().kind;
        if (isStructureKind(kind)) entity->DamageN(hit, DAMAGE_SLOW, seconds);
        if (isEnemyKind(kind)) {
            // For an uncharged stone buf_num serves as both the duration and the factor: 3 means
            // three seconds with a factor of 3. The charged call passes no factor.
            if (charged)
                entity->DamageN(hit, DAMAGE_SLOW, seconds);
            else
                slowByFactor(*entity, hit, seconds, seconds, bullet.times_num);
            if (isWalking(*entity)) ++walking;
        }
    }
    showCombo(walking);
    removeFromMap();
}

// The notification goes out even without a layer and even when the count is zero, with the number
// sent as text.
void Stone::showCombo(int walking) {
    if (m_gameWorldLayer) m_gameWorldLayer->display_attack_num(walking, m_bindSprite->getPosition());
    eng::NotificationCenter::shared().postNotification(msg::changeNum, eng::String::create(std::to_string(walking)));
}

// Measures from centre to centre, the limit included: with range 150 a target 150 points away is
// hit, while a large one that merely reaches in with its edge is not.
std::vector<GearEnity*> Stone::entitiesInRange() const {
    const eng::Point centre = centreOf(m_bindSprite->getBoundingBox());
    const float range = static_cast<float>(m_userInfo.bulletInfo.range);
    return livingEntities([&](const eng::Rect& box) { return centreOf(box).distance(centre) <= range; });
}

// Read while the sprite still has the scale its flight ended with, because single-hit landings do
// not reset it.
std::vector<GearEnity*> Stone::entitiesUnder() const {
    const eng::Rect own = m_bindSprite->getBoundingBox();
    return livingEntities([&](const eng::Rect& box) { return box.intersectsRect(own); });
}

// Walks the bodies, so an entity without one is not found, and a thrown stone cannot find itself.
// The result holds plain pointers, gathered before the first blow so that damage does not disturb
// the walk.
std::vector<GearEnity*> Stone::livingEntities(const std::function<bool(const eng::Rect&)>& reached) const {
    std::vector<GearEnity*> found;
    for (b2Body* body = m_world->getWorld().GetBodyList(); body; body = body->GetNext()) {
        GearEnity* entity = GearEnityLink::of(*body);
        if (!entity || entity->isDead() || !entity->getBindSprite()) continue;
        if (reached(entity->getBindSprite()->getBoundingBox())) found.push_back(entity);
    }
    return found;
}

// Area stones call this for each target on each tick; the flag keeps them at one count.
void Stone::countHit() {
    if (m_isHitCounted) return;
    m_isHitCounted = true;
    ++GameWorldLayer::gNumMingZhong;
}

// The charge is marked on the sprite, not in the stone's data, so it must be read before the
// sprite is removed. A missing mark, or a text other than "true", means uncharged.
bool Stone::isCharged() const {
    const auto* marks = dynamic_cast<const eng::Dictionary*>(m_bindSprite->getUserObject());
    return marks && marks->stringForKey("isDouble") == "true";
}

// Needs the sprite to be present, so it can run once per stone. The body of a pushed stone is not
// touched here.
void Stone::removeFromMap() {
    // The map may hold the last reference: keep the stone alive until both are off.
    eng::RefPtr<Stone> keep(this);
    m_bindSprite->removeFromParentAndCleanup(true);
    m_bindSprite = nullptr;
    removeFromParentAndCleanup(true);
}
