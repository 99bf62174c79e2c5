/*
 * Builds a breakable level object from its record, takes its damage and plays out its end. Set-up
 * starts with the sprite, because the body and the life bar are placed from its position and size.
 * Damage arrives through `DamageD`, which leaves the queuing and the break to its caller, or
 * `DamageN`, which does both itself; `m_isDead` stops a second break. Breaking TNT hurts its
 * neighbours through their `DamageN`, so blasts can chain. `destory` then swaps the sprite for a
 * puff, and the end of the puff pays the awards and removes the node.
 */
#include "Classes/objects/Gear4Wall.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cstdio>

#include "Classes/hud/GameWorldScene.h"
#include "Classes/objects/Gear4Award.h"
#include "Classes/shell/AnimationEngine.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/MessageNames.h"
#include "Classes/shell/RewardEffects.h"
#include "Classes/shot/PullingCircle.h"
#include "Classes/world/GameWorldLayer.h"
#include "Classes/world/PhysicsUnits.h"
#include "Classes/world/PhysicsWorld.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Random.h"
#include "engine/events/NotificationCenter.h"
#include "engine/graphics/Sprite.h"
#include "engine/io/PropertyList.h"
#include "engine/tmx/TMXTiledMap.h"

namespace {

constexpr char kLogFrame[] = "gunmu01.png";
constexpr char kLogAnimation[] = "gunmuanim";
constexpr char kWigglingBox[] = "box_anim01.png";
constexpr char kBarBackground[] = "blood_bg.png";
constexpr char kBarForeground[] = "blood_forground.png";
constexpr char kBurstFrame[] = "enemy_dead_01.png";
constexpr char kBurstAnimation[] = "enemy_dead_anim";
constexpr char kPuffFrame[] = "yunbao01.png";
constexpr char kPuffAnimation[] = "yunbao_anim";
constexpr char kTuningFile[] = "profiles/game_infos.plist";
constexpr char kDiamondFrame[] = "diamond01.png";

constexpr int kBurstZ = 999999999;
constexpr int kShockRingZ = 10;
constexpr int kShockRingType = 2;
// The bar's width is refreshed sixty times a second, independently of the hits that make it
// visible.
constexpr float kBarSeconds = 1.0f / 60;
constexpr float kBarShownSeconds = 1;
constexpr float kBarFadeSeconds = 0.5f;
constexpr float kWigglePause = 3;
constexpr unsigned kWiggles = 3;
constexpr int kGold = 1;

// The outlines of the two wall pictures, in metres from the sprite's centre: the thin upright
// "qiang2.png" and the long low wall every other wall picture is drawn to.
const b2Vec2 kThinWall[] = {{0.321875f, 0.0125f}, {0.23125f, 2.690625f}, {-0.334375f, 2.640625f}, {-0.415625f, 0.04375f}};
const b2Vec2 kLongWall[] = {{1.75625f, 0.1375f}, {1.8875f, 2.065625f}, {-1.990625f, 2.015625f}, {-1.790625f, 0.23125f}};

// Passes null through, so a name without an animation does not reach `RepeatForever`.
eng::Action* forever(eng::ActionInterval* action) { return action ? eng::RepeatForever::create(action) : nullptr; }

eng::Animate* animateNamed(const std::string& name) { return AnimationEngine::sharedEngine()->getAnimateByName(name); }

// Where a sprite's box is centred, in world points: enemies stand in their batch, walls in the map.
eng::Point worldCentre(const eng::Sprite& sprite) {
    const eng::Rect box = sprite.getBoundingBox();
    const eng::Point centre(box.midX(), box.midY());
    return sprite.getParent() ? sprite.getParent()->convertToWorldSpace(centre) : centre;
}

bool isOneOf(int kind, std::initializer_list<int> kinds) { return std::find(kinds.begin(), kinds.end(), kind) != kinds.end(); }

}  // namespace

Gear4Wall* Gear4Wall::createWithTiledMap(ENTIY_DATA data, eng::TMXTiledMap* map, PhysicsWorld* world) {
    return createGearEnity<Gear4Wall>(std::move(data), map, world);
}

bool Gear4Wall::initWithTiledMap(ENTIY_DATA data, eng::TMXTiledMap* map, PhysicsWorld* world) {
    // Stored before the two-argument form runs, because that one refuses to start without a world
    // and `createBody` needs it.
    m_world = world;
    return initWithTiledMap(std::move(data), map);
}

bool Gear4Wall::initWithTiledMap(ENTIY_DATA data, eng::TMXTiledMap* map) {
    // The map and world are tested before `data` is moved from; after this line the record is read
    // from `m_entityData`.
    if (!map || !m_world || !GearEnity::initWithTiledMap(std::move(data), map)) return false;
    m_tiledMap = map;
    m_life = m_entityData.hp;
    m_maxLife = m_entityData.hp;
    // The sprite has to exist first: `createBody` reads its position and size, and `addLifeBar`
    // also its z order.
    addSprite();
    setTag(m_entityData.kind);
    createBody();
    m_tiledMap->addChild(this);
    addLifeBar();
    // The target keeps the sprite's own x, so the log travels straight along y.
    if (m_entityData.kind == USERINFO_ROLLING_LOG)
        m_bindSprite->runAction(eng::MoveTo::create(kLogRollSeconds, eng::Point(m_bindSprite->getPositionX(), kLogEndY)));
    return true;
}

void Gear4Wall::addSprite() {
    const ENTIY_DATA& data = m_entityData;
    if (data.kind == USERINFO_ROLLING_LOG) {
        m_bindSprite = eng::Sprite::createWithSpriteFrameName(kLogFrame);
        m_bindSprite->runAction(forever(animateNamed(kLogAnimation)));
        m_rollingMark = kRollingMark;
    } else {
        m_bindSprite = eng::Sprite::createWithSpriteFrameName(data.imageName);
        if (!data.animationName.empty()) {
            // This one picture gets pauses between its shakes; other animated pictures loop
            // without a break.
            if (data.imageName == kWigglingBox)
                boxAnimCallback();
            else
                m_bindSprite->runAction(forever(animateNamed(data.animationName)));
        }
    }
    m_bindSprite->setPosition(data.position);
    m_tiledMap->addChild(m_bindSprite, kSpriteZ, kSpriteTag);
}

// Now and then the box shakes three times, as if something inside wanted out.
void Gear4Wall::boxAnimCallback() {
    eng::Animate* wiggle = animateNamed(m_entityData.animationName);
    // Without the animation the box simply stands still.
    if (!wiggle) return;
    m_bindSprite->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::DelayTime::create(kWigglePause), eng::Repeat::create(wiggle, kWiggles)})));
}

void Gear4Wall::createBody() {
    m_body = createStaticBody(*m_world, m_bindSprite->getPosition());
    // While the world is locked no body is made; the wall then stands without one, which is why
    // `DamageN` tests `m_body`.
    if (!m_body) return;

    const eng::Size size = m_bindSprite->getContentSize();
    b2PolygonShape shape;
    if (m_entityData.kind == USERINFO_WALL) {
        if (m_entityData.imageName == "qiang2.png")
            shape.Set(kThinWall, 4);
        else
            shape.Set(kLongWall, 4);
    } else {
        // The castle's picture is mostly sky around its keep.
        const float share = m_entityData.imageName == "chengbao.png" ? 0.25f : 0.5f;
        // `SetAsBox` takes half extents, so a share of 0.5 covers the whole picture. With 0.25, a
        // picture 200 points wide gets a half width of 50, hence a box 100 wide around the centre.
        shape.SetAsBox(physics::toMetres(size.width * share), physics::toMetres(size.height * share));
    }
    // Solid, in category 1, touching every category: Box2D's defaults, bar the bounce.
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.friction = 0;
    fixture.restitution = 0.5f;
    fixture.density = 3.0f;
    m_body->CreateFixture(&fixture);
}

void Gear4Wall::addLifeBar() {
    const eng::Point at = m_bindSprite->getPosition();
    const int z = m_bindSprite->getZOrder();
    m_bloodBg = eng::Sprite::createWithSpriteFrameName(kBarBackground);
    // Anchored at the middle of its lower edge, the background rises from a quarter of the
    // sprite's height above the sprite's centre.
    m_bloodBg->setAnchorPoint(eng::Point(0.5f, 0));
    m_bloodBg->setPosition(at.x, at.y + m_bindSprite->getContentSize().height / 4);
    // Both parts start invisible and appear at the first hit that calls `flashLifeBar`.
    m_bloodBg->setOpacity(0);
    m_tiledMap->addChild(m_bloodBg, z + 1);

    // Read after the anchor and position are set, since the foreground is laid out from this box:
    // 5 points in from its left edge and centred on its height.
    const eng::Rect background = m_bloodBg->getBoundingBox();
    m_bloodFg = eng::Sprite::createWithSpriteFrameName(kBarForeground);
    // The anchor on the left edge makes `setScaleX` shrink the bar towards the left instead of
    // towards its middle.
    m_bloodFg->setAnchorPoint(eng::Point(0, 0.5f));
    m_bloodFg->setPosition(background.minX() + 5, background.midY());
    m_bloodFg->setOpacity(0);
    m_tiledMap->addChild(m_bloodFg, z + 2);
    schedule(&Gear4Wall::showBloodLogic, kBarSeconds);
}

void Gear4Wall::showBloodLogic(float /*dt*/) {
    // Life 3 of 4 gives a width of 0.75. A record without life points gives 0 instead of a
    // division by zero, and life below zero is held at 0 so that the bar does not flip over.
    const float share = m_maxLife > 0 ? static_cast<float>(m_life) / static_cast<float>(m_maxLife) : 0;
    m_bloodFg->setScaleX(share > 0 ? share : 0);
}

void Gear4Wall::flashLifeBar() {
    for (eng::Sprite* part : {m_bloodBg, m_bloodFg}) {
        if (!part) continue;
        // A fade left over from an earlier hit is dropped first; otherwise it would go on dimming
        // the bar while the new second runs.
        part->stopAllActions();
        part->setOpacity(255);
        part->runAction(eng::Sequence::create(
            {eng::DelayTime::create(kBarShownSeconds), eng::FadeTo::create(kBarFadeSeconds, 0)}));
    }
}

void Gear4Wall::removeLifeBar() {
    // The timer goes before the sprites, because `showBloodLogic` uses `m_bloodFg` without a null
    // test.
    unschedule(&Gear4Wall::showBloodLogic);
    for (eng::Sprite** part : {&m_bloodBg, &m_bloodFg}) {
        if (*part) (*part)->removeFromParentAndCleanup(true);
        *part = nullptr;
    }
}

// The killing hit shows no bar. With life 3, a hit of 2 leaves 1 and flashes it; another 2 gives
// -1 and marks the wall dead. Hits on a dead wall leave its life as it is.
void Gear4Wall::DamageD(int damage, DAMAGE_TYPE /*type*/, float /*value*/) {
    const bool wasDead = m_isDead;
    if (!wasDead) {
        m_life -= damage;
        if (m_life < 1) {
            m_isDead = true;
            if (m_userInfo.name == "TNT") attackOtherEnemy();
        }
    }
    if (wasDead || !m_isDead) flashLifeBar();
}

void Gear4Wall::DamageN(int damage, DAMAGE_TYPE /*type*/, float /*value*/) {
    m_life -= damage;
    // A wall that is already dead stops here, so it is counted and broken once, however many
    // blasts reach it.
    if (m_isDead || m_life > 0) {
        flashLifeBar();
        return;
    }
    // Set before the blast below, because `blast` passes over dead entities; two barrels in range
    // of each other would otherwise keep setting each other off.
    m_isDead = true;
    const std::string& name = m_userInfo.name;
    if (m_gameWorldLayer) {
        if (name == "TNT") m_gameWorldLayer->addGiftBroken();
        if (name == "wall") m_gameWorldLayer->addWallBroken();
        if (name == "feiji") m_gameWorldLayer->addPlaneBroken();
    }
    // Has to come before `destory`, which clears `m_bindSprite`; without a sprite `blast` returns
    // at once.
    if (name == "TNT") attackOtherEnemy();
    countBreak();
    // The claim is shared with `queueDeath`, so the body is handed to the world for destruction a
    // single time whichever path gets there first.
    if (markDestroyQueued()) {
        if (m_body) m_world->destroyBody(m_body);
        destory();
    }
}

void Gear4Wall::countBreak() {
    if (!m_gameWorldLayer) return;
    // Taken off the standing list before the count is asked for, so the question is put with this
    // wall already gone. Birds and rolling logs do not start the clear-up.
    m_gameWorldLayer->removeStandingGear(this);
    const int kind = m_entityData.kind;
    if (m_gameWorldLayer->collactorBroken() == 0 && kind != USERINFO_BIRD && kind != USERINFO_ROLLING_LOG) {
        if (GameWorldScene* scene = m_gameWorldLayer->getGameWorldScene()) scene->collactor_clear_up();
    }
}

void Gear4Wall::attackOtherEnemy() {
    // Dead before the blast, so that a barrel it sets off does not blast this one again.
    m_isDead = true;
    blast(true, {USERINFO_PROP, USERINFO_WALL, USERINFO_ENEMY_NORMAL, USERINFO_ENEMY_BOSS, USERINFO_ENEMY_GOLD},
          DAMAGE_NORMAL);
}

void Gear4Wall::attackOtherGears() { blast(false, {USERINFO_PROP, USERINFO_WALL}, DAMAGE_GEAR); }

void Gear4Wall::blast(bool withRing, std::initializer_list<int> kinds, DAMAGE_TYPE type) {
    // A wall whose sprite has been taken away has no centre to measure from.
    if (!m_bindSprite) return;
    const eng::Point at = m_bindSprite->getPosition();
    eng::Sprite* burst = eng::Sprite::createWithSpriteFrameName(kBurstFrame);
    burst->setPosition(at);
    m_tiledMap->addChild(burst, kBurstZ);
    burst->runAction(eng::Sequence::create({animateNamed(kBurstAnimation), eng::RemoveSelf::create()}));
    if (withRing) {
        if (PullingCircle* ring = PullingCircle::createPullingCircle(kShockRingType)) {
            ring->setPosition(at);
            m_tiledMap->addChild(ring, kShockRingZ);
        }
    }

    // Measured first, hurt after: a barrel set off here breaks others while the list is read.
    const eng::Point centre = worldCentre(*m_bindSprite);
    // The references keep each target alive until its turn, even if an earlier one in the list
    // removes it from the map.
    std::vector<eng::RefPtr<GearEnity>> inRange;
    for (b2Body* body = m_world->getWorld().GetBodyList(); body; body = body->GetNext()) {
        GearEnity* entity = GearEnityLink::of(*body);
        if (!entity || entity == this || !entity->getBindSprite() || entity->isDead()) continue;
        // The fraction is cut off before the comparison: with a range of 100, a target 100.9
        // points away counts as 100 and is hit, while one at 101 is spared.
        const int distance = static_cast<int>(centre.distance(worldCentre(*entity->getBindSprite())));
        if (distance <= m_entityData.rangeValue && isOneOf(entity->getUserInfo().kind, kinds)) inRange.emplace_back(entity);
    }
    for (const eng::RefPtr<GearEnity>& entity : inRange) {
        // Asked again because an earlier target may have been a barrel whose own blast has killed
        // this one in the meantime.
        if (!entity->isDead()) entity->DamageN(m_entityData.damageValue, type, 0);
    }
}

void Gear4Wall::destory() {
    removeLifeBar();
    // A repeated call ends here, as the first one cleared the sprite. A wall outside the field
    // ends here too, so its node stays and no award is paid.
    if (!m_bindSprite || isBindSpriteOutsideField(kFieldBottom)) return;
    eng::Sprite* puff = eng::Sprite::createWithSpriteFrameName(kPuffFrame);
    puff->setPosition(m_bindSprite->getPosition());
    m_tiledMap->addChild(puff, m_bindSprite->getZOrder() + 1);
    // The puff holds the wall until its awards are paid and the node is gone.
    eng::RefPtr<Gear4Wall> self(this);
    puff->runAction(eng::Sequence::create({animateNamed(kPuffAnimation), eng::CallFunc::create([self] {
                                               self->award_callback();
                                               self->removeFromParentAndCleanup(true);
                                           }),
                                           eng::RemoveSelf::create()}));
    // Kept because the awards are paid after the puff, when the sprite that held the position is
    // long gone.
    m_deathPos = m_bindSprite->getPosition();
    m_bindSprite->removeFromParentAndCleanup(true);
    m_bindSprite = nullptr;
}

void Gear4Wall::destory(bool silently) {
    if (!silently) return;
    removeLifeBar();
    if (m_bindSprite) m_bindSprite->removeFromParentAndCleanup(true);
    // Cleared so that a later `blast` or `destory` finds no sprite and returns.
    m_bindSprite = nullptr;
}

void Gear4Wall::destory_callback() {
    const bool wasAlive = !m_isDead;
    --m_life;
    // Only the flag is set; the body and the display are left to the caller. Life 1 drops to 0 and
    // the wall is dead.
    if (wasAlive && m_life <= 0) m_isDead = true;
}

void Gear4Wall::award_callback() {
    RewardEffects* effects = GameDirector::sharedDirector()->getEffects();
    const ENTIY_DATA& data = m_entityData;
    if (data.goldNum > 0) effects->showGoldEffectByFont(m_tiledMap, m_deathPos, data.goldNum, kGold);
    // A log without a drop can show two amounts, its gold above and this one.
    if (data.dropId < 0 && data.kind == USERINFO_ROLLING_LOG) effects->showGoldEffectByFont(m_tiledMap, m_deathPos, data.awardNum, kGold);
    rollRewardChance();
}

// One roll in a hundred: below "rate_diamond" a diamond box, the next "rate_award" a card; either
// closes the level's one chance. The card appears where the wall broke.
void Gear4Wall::rollRewardChance() {
    const eng::Dictionary* tuning = eng::PropertyList::readDictionary(kTuningFile);
    const int rateDiamond = tuning->intForKey("rate_diamond");
    const int rateAward = tuning->intForKey("rate_award");
    const int roll = static_cast<int>(eng::random::next() % 100);
    // The flag belongs to the class, so the walls share it. With rates of 5 and 10, rolls 0 to 4
    // give the diamond, 5 to 14 the card, and 15 to 99 leave the chance open for the next wall.
    if (roll >= rateDiamond + rateAward || !GameWorldLayer::m_isCanShowCard) return;
    GameWorldLayer::m_isCanShowCard = false;
    if (roll < rateDiamond) {
        m_entityData.dropNum = 1;
        Gear4Award::createAndAddInMap(Gear4Award::kDiamond, m_entityData.dropNum, m_tiledMap, kDiamondFrame, m_deathPos);
        return;
    }
    char x[32];
    char y[32];
    // The position travels as text with six decimals, 12.5 as "12.500000", so a receiver has to
    // parse it back.
    std::snprintf(x, sizeof x, "%f", m_deathPos.x);
    std::snprintf(y, sizeof y, "%f", m_deathPos.y);
    eng::Dictionary* where = eng::Dictionary::create();
    where->setString(x, "x");
    where->setString(y, "y");
    eng::NotificationCenter::shared().postNotification(msg::card_reward, where);
}

void Gear4Wall::kill() {
    // Holds the wall through its own removal, as the map's reference may be the last one.
    eng::RefPtr<Gear4Wall> self(this);
    destory(true);
    removeFromParentAndCleanup(true);
}
