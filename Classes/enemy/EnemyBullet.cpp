/*
 * Carries a shooter's fireball from creation through flight to one of two ends. The factory builds
 * sprite, body and node, the layer and identity are attached, and then the flight starts as a move
 * action on the map sprite that finishes in anim_callback. On arrival the Vorn is told through a
 * notification, the body goes to the layer's destroy list and the nodes leave the map. A direct
 * hit instead uses up the one life and sets m_dead, which cancels the arrival and makes destory
 * draw the burst. Creation must come first, since startLogic does nothing without a sprite.
 */
#include "Classes/enemy/EnemyBullet.h"

#include <box2d/b2_body.h>
#include <box2d/b2_polygon_shape.h>

#include <cmath>
#include <cstdio>

#include "Classes/shell/AnimationEngine.h"
#include "Classes/shell/MessageNames.h"
#include "Classes/world/GameWorldLayer.h"
#include "Classes/world/PhysicsUnits.h"
#include "Classes/world/PhysicsWorld.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/graphics/Sprite.h"
#include "engine/io/PropertyList.h"
#include "engine/tmx/TMXTiledMap.h"

namespace {

constexpr char kTuningFile[] = "profiles/game_infos.plist";
constexpr char kFrame[] = "huoqiu01.png";
constexpr char kAnimation[] = "huoqiu_anim";
constexpr char kBurstFrame[] = "enemy_dead_01.png";
constexpr char kBurstAnimation[] = "enemy_dead_anim";
constexpr int kBurstZ = 99999999;
// In metres, because it goes straight into the shape's m_radius without passing through toMetres.
constexpr float kSkinRadius = 0.01f;

}  // namespace

EnemyBullet* EnemyBullet::createEnemyBullet(ENTIY_DATA data, eng::TMXTiledMap* map, PhysicsWorld* world,
                                            eng::Point from, eng::Point to) {
    auto* bullet = new EnemyBullet();
    // World and end points are set before the init, which reads them to place the sprite and the
    // body.
    bullet->m_world = world;
    bullet->m_fromPoint = from;
    bullet->m_toPoint = to;
    if (!bullet->initWithTiledMap(std::move(data), map)) {
        bullet->release();
        return nullptr;
    }
    bullet->autorelease();
    return bullet;
}

EnemyBullet* EnemyBullet::fire(GameWorldLayer* layer, eng::Point from, eng::Point to) {
    if (!layer) return nullptr;
    ENTIY_DATA record;
    record.kind = USERINFO_ENEMY_BULLET;
    EnemyBullet* bullet = createEnemyBullet(record, layer->getTiledMap(), layer->getPhysicsWorld(), from, to);
    if (!bullet) return nullptr;
    bullet->setGameWorldLayer(layer);
    GameUserInfo identity;
    identity.kind = USERINFO_ENEMY_BULLET;
    identity.name = "enemy_bullet";
    bullet->setUserInfo(identity);
    bullet->startLogic();
    return bullet;
}

bool EnemyBullet::initWithTiledMap(ENTIY_DATA data, eng::TMXTiledMap* map) {
    if (!map || !m_world || !GearEnity::initWithTiledMap(std::move(data), map)) return false;
    m_tiledMap = map;
    m_canShoot = true;
    init_bullets();
    return true;
}

void EnemyBullet::init_bullets() {
    m_bindSprite = eng::Sprite::createWithSpriteFrameName(kFrame);
    m_bindSprite->setPosition(m_fromPoint);
    m_tiledMap->addChild(m_bindSprite, kSpriteZ);
    if (eng::Animate* burn = AnimationEngine::sharedEngine()->getAnimateByName(kAnimation))
        m_bindSprite->runAction(eng::RepeatForever::create(burn));
    m_life = m_maxLife = 1;
    makeBody();
    m_tiledMap->addChild(this);
}

void EnemyBullet::makeBody() {
    m_body = createStaticBody(*m_world, m_bindSprite->getPosition());
    // Without a body the fireball still flies and arrives; anim_callback checks for one before
    // queueing it.
    if (!m_body) return;
    // A missing picture still gets a small box, so the fireball stays hittable.
    const eng::Size size = m_bindSprite->getBoundingBox().size;
    b2PolygonShape box;
    // SetAsBox takes half extents: a picture 40 points wide gives 20 points each way, and one of
    // zero width counts as 2, so 1 point each way.
    box.SetAsBox(physics::toMetres(std::fmax(size.width, 2.0f) / 2), physics::toMetres(std::fmax(size.height, 2.0f) / 2));
    box.m_radius = kSkinRadius;
    addSolidFixture(*m_body, box, {0, 0.5f, 3.0f});
}

void EnemyBullet::startLogic() {
    if (!m_bindSprite) return;
    int speed = eng::PropertyList::readDictionary(kTuningFile)->intForKey("speed_bullet0");
    if (speed < 1) {
        eng::logOnce(std::string(kTuningFile) + ": \"speed_bullet0\" must be 1 or more; fireballs fly at 1");
        speed = 1;
    }
    // 300 points at speed 150 take 2 seconds. The floor of 1 above also keeps this from dividing
    // by zero.
    const float seconds = m_fromPoint.distance(m_toPoint) / static_cast<float>(speed);
    m_bindSprite->runAction(
        eng::Sequence::create({eng::MoveTo::create(seconds, m_toPoint), eng::CallFunc::create([this] { anim_callback(); })}));
}

void EnemyBullet::halt() {
    // The move and the arrival call are one action sequence on the sprite, so pausing it holds
    // both and goOn flies the rest of the way.
    if (m_bindSprite) m_bindSprite->pauseSchedulerAndActions();
}

void EnemyBullet::goOn() {
    if (m_bindSprite) m_bindSprite->resumeSchedulerAndActions();
}

void EnemyBullet::DamageN(int /*damage*/, DAMAGE_TYPE /*type*/, float /*value*/) {}

void EnemyBullet::DamageD(int /*damage*/, DAMAGE_TYPE /*type*/, float /*value*/) {
    // The hit only marks the fireball dead; the nodes stay until destory is called, and
    // anim_callback does nothing in between.
    --m_life;
    if (m_life <= 0) m_dead = true;
}

void EnemyBullet::anim_callback() {
    if (m_dead || !m_bindSprite) return;
    hurt_vorn();
    m_isDestroyQueued = true;
    if (m_gameWorldLayer) {
        m_gameWorldLayer->countFireballHit();
        if (m_body) m_gameWorldLayer->pushDestoryBodyToVector(m_body);
    }
    // Called while m_dead is still false, because hurt_vorn has already drawn the burst and
    // destory would draw a second one.
    destory();
    m_dead = true;
}

void EnemyBullet::burst() {
    eng::Sprite* burst = eng::Sprite::createWithSpriteFrameName(kBurstFrame);
    if (!burst) return;
    // The position comes from the fireball sprite, so the burst has to be made before destory
    // drops that sprite. As a child of the map it outlives the fireball.
    burst->setPosition(m_bindSprite->getPosition());
    m_tiledMap->addChild(burst, kBurstZ);
    if (eng::Animate* play = AnimationEngine::sharedEngine()->getAnimateByName(kBurstAnimation))
        burst->runAction(eng::Sequence::create({play, eng::RemoveSelf::create()}));
    else
        burst->removeFromParentAndCleanup(true);
}

void EnemyBullet::hurt_vorn() {
    burst();
    char hurt[16];
    std::snprintf(hurt, sizeof hurt, "%i", kHurt);
    eng::Dictionary* message = eng::Dictionary::create();
    message->setString(hurt, "hurt");
    eng::NotificationCenter::shared().postNotification(msg::vorn_hurt, message);
}

void EnemyBullet::destory() {
    if (!m_bindSprite) return;
    // Shot down on its way: it bursts where the stone met it.
    if (m_dead) burst();
    // Both leave the map now but live to the end of the frame: the world step that shot the
    // fireball down, or the flight's own last call, still holds them.
    m_bindSprite->retain();
    m_bindSprite->autorelease();
    m_bindSprite->stopAllActions();
    m_bindSprite->removeFromParentAndCleanup(true);
    // Clearing the pointer turns a second destory, a late halt or a late arrival into a no-op.
    m_bindSprite = nullptr;
    retain();
    autorelease();
    removeFromParentAndCleanup(true);
}
