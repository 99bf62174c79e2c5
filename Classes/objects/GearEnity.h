#pragma once
#include <utility>

#include "Classes/data/ENTIY_DATA.h"
#include "Classes/objects/Box2DDelegate.h"
#include "Classes/world/BodyEntityLink.h"
#include "engine/core/Node.h"

class b2Body;
class b2Shape;
class PhysicsWorld;

namespace eng {
class Sprite;
class TMXTiledMap;
}  // namespace eng

/// Every hittable, damageable or removable thing of a level: a node that owns one bind sprite
/// (a child of the tile map, not of the entity), usually one physics body whose user data links
/// back to it (`GearEnityLink`), a copy of the record it was built from and a life counter.
///
/// Death: a damage call that takes the life to 0 or below sets `m_isDead`. Whoever notices first
/// queues the body once (`markDestroyQueued`, or all of it in `queueDeath`) and calls `destory`,
/// which plays the death display and then detaches the bind sprite and the entity.
class GearEnity : public eng::Node, public Box2DDelegate {
public:
    /// Copies the record into `m_entityData`; the base does not keep the map. True.
    virtual bool initWithTiledMap(ENTIY_DATA data, eng::TMXTiledMap* map);
    /// Default: a diagnostic line only.
    void DamageN(int damage, DAMAGE_TYPE type, float value) override;
    virtual void logic() {}
    virtual void anim_callback() {}
    bool isDead() override { return m_isDead; }
    void showLog() override;
    void destory() override {}
    /// Default: a diagnostic line only.
    void DamageD(int damage, DAMAGE_TYPE type, float value) override;
    eng::Sprite* getBindSprite() override { return m_bindSprite; }
    /// Default: a diagnostic line only.
    void destory_callback() override;
    /// Default: the base keeps no identity record.
    void setUserInfo(GameUserInfo info) override { (void)info; }
    /// Default: a fresh record (kind 100, no name).
    GameUserInfo getUserInfo() override { return GameUserInfo(); }
    /// Piercing projectiles count the enemies they passed through; others ignore it.
    virtual void chang_attack_num(int count) { (void)count; }
    /// The record of the projectile that landed the killing hit.
    virtual void setBullectUserInfo(GameUserInfo info) { m_bulletUserInfo = std::move(info); }
    virtual GameUserInfo getBullectUserInfo() { return m_bulletUserInfo; }

    /// Whether the hits of projectiles count: while false contacts with the body are disabled.
    bool getCanShoot() const { return m_canShoot; }
    void setCanShoot(bool canShoot) { m_canShoot = canShoot; }
    bool isDestroyQueued() const { return m_isDestroyQueued; }
    /// Claims the queuing of the body: true (and the flag set) the first time, false after.
    bool markDestroyQueued();
    /// The death protocol for a body whose entity may just have died: when the linked entity is
    /// dead and its body not queued yet, marks it, queues the body on `world` (destroyed at the
    /// next step, never inside one) and calls `destory`. Returns whether it did; a body without
    /// an entity, a living entity or a second call do nothing.
    static bool queueDeath(b2Body& body, PhysicsWorld& world);

protected:
    GearEnity() = default;
    /// Whether the bind sprite stands wholly outside the field of play: beyond the map's sides or
    /// top, or below `fieldBottom` (the slingshot's area), by at least its own size.
    bool isBindSpriteOutsideField(float fieldBottom) const;
    /// A static body at `at` (map points) in `world`, linked back to this entity; null while the
    /// world is locked (inside a call-back).
    b2Body* createStaticBody(PhysicsWorld& world, eng::Point at);
    /// How a solid fixture meets what hits it.
    struct FixtureFeel {
        float friction;
        float restitution;
        float density;
    };
    /// Gives `body` `shape` as a solid fixture of `feel` that meets every other (category 1, all
    /// mask bits, no group).
    static void addSolidFixture(b2Body& body, const b2Shape& shape, FixtureFeel feel);

    bool m_isDestroyQueued = false;
    bool m_isDead = false;
    eng::Sprite* m_bindSprite = nullptr;  // owned by the tile map it is a child of
    eng::TMXTiledMap* m_tiledMap = nullptr;
    ENTIY_DATA m_entityData;
    int m_life = 0;
    int m_maxLife = 0;
    bool m_canShoot = true;
    GameUserInfo m_bulletUserInfo;
};

/// The link from a level body to its entity; the one cast of body user data.
using GearEnityLink = BodyEntityLink<GearEnity>;

/// The factory pattern of the level's entities: allocates a T, runs its `initWithTiledMap(args...)`
/// and autoreleases it; a failed init deletes it and yields null. Entities befriend it.
template <class T, class... Args>
T* createGearEnity(Args&&... args) {
    T* entity = new T();
    if (!entity->initWithTiledMap(std::forward<Args>(args)...)) {
        entity->release();
        return nullptr;
    }
    entity->autorelease();
    return entity;
}
