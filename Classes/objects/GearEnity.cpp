/*
 * Supplies what the level's entities share: keeping the record, making bodies linked back to their
 * entity, and the steps of a death. Damage calls that a class does not override merely write a log
 * line. A death runs from `isDead` through the one-time claim of `markDestroyQueued` to the body's
 * removal and `destory`.
 */
#include "Classes/objects/GearEnity.h"

#include <box2d/b2_fixture.h>

#include "Classes/world/PhysicsUnits.h"
#include "Classes/world/PhysicsWorld.h"
#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/tmx/TMXTiledMap.h"

bool GearEnity::initWithTiledMap(ENTIY_DATA data, eng::TMXTiledMap* map) {
    (void)map;
    m_entityData = std::move(data);
    return eng::Node::init();
}

void GearEnity::DamageN(int damage, DAMAGE_TYPE type, float value) {
    eng::logInfo("GearEnity: DamageN(%d, %d, %g) left to the entity's class", damage, static_cast<int>(type), value);
}

void GearEnity::DamageD(int damage, DAMAGE_TYPE type, float value) {
    eng::logInfo("GearEnity: DamageD(%d, %d, %g) left to the entity's class", damage, static_cast<int>(type), value);
}

void GearEnity::showLog() {
    eng::logInfo("GearEnity: kind %d, life %d of %d, dead %d, queued %d", m_entityData.kind, m_life, m_maxLife,
             m_isDead ? 1 : 0, m_isDestroyQueued ? 1 : 0);
}

void GearEnity::destory_callback() { eng::logInfo("GearEnity: destory_callback left to the entity's class"); }

bool GearEnity::markDestroyQueued() {
    if (m_isDestroyQueued) return false;
    m_isDestroyQueued = true;
    return true;
}

bool GearEnity::queueDeath(b2Body& body, PhysicsWorld& world) {
    GearEnity* entity = GearEnityLink::of(body);
    // The claim stands last because it changes state: asked earlier, it would mark a living entity
    // as queued and block its real death later.
    if (!entity || !entity->isDead() || !entity->markDestroyQueued()) return false;
    world.destroyBody(&body);
    entity->destory();
    return true;
}

bool GearEnity::isBindSpriteOutsideField(float fieldBottom) const {
    const eng::Point at = m_bindSprite->getPosition();
    const eng::Size size = m_bindSprite->getContentSize();
    const eng::Size map = m_tiledMap->getContentSize();
    // The margin is the sprite's own size: with a bottom of 250 and a sprite 60 high, it counts as
    // outside below 190.
    return at.x < -size.width || at.x > map.width + size.width || at.y > map.height + size.height ||
           at.y < fieldBottom - size.height;
}

void GearEnity::addSolidFixture(b2Body& body, const b2Shape& shape, FixtureFeel feel) {
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.friction = feel.friction;
    fixture.restitution = feel.restitution;
    fixture.density = feel.density;
    fixture.isSensor = false;
    fixture.filter.categoryBits = 0x0001;
    fixture.filter.maskBits = 0xFFFF;
    fixture.filter.groupIndex = 0;
    body.CreateFixture(&fixture);
}

b2Body* GearEnity::createStaticBody(PhysicsWorld& world, eng::Point at) {
    b2BodyDef definition;
    definition.type = b2_staticBody;
    definition.position = physics::toMetres(at);
    // Stored before the body is created, since Box2D copies the user data out of the definition at
    // that moment.
    GearEnityLink::store(definition.userData, this);
    return world.createBody(definition);
}
