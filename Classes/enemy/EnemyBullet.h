#pragma once
#include "Classes/data/GameUserInfo.h"
#include "Classes/objects/GearEnity.h"
#include "engine/base/Geometry.h"

class b2Body;
class GameWorldLayer;
class PhysicsWorld;

namespace eng {
class Sprite;
class TMXTiledMap;
}  // namespace eng

/// A shooting enemy's fireball. It flies straight from the shooter to where the Vorn stood when
/// it was fired, at "speed_bullet0" points a second ("profiles/game_infos.plist"), and on arrival
/// takes one life from the Vorn ("vorn_hurt"). Its static body, kept on the sprite by the world
/// step, lets a stone hit it: one hit of any strength destroys it, and then it never arrives.
/// The fireball sprite lives in the map (map points); the bullet node draws nothing.
class EnemyBullet : public GearEnity {
public:
    /// Z of the fireball in the map.
    static constexpr int kSpriteZ = 1000000;
    /// What a fireball that arrives takes from the Vorn.
    static constexpr int kHurt = 1;

    /// A fireball at `from` in `map`, its body in `world`, aimed at `to` (map points); not yet
    /// flying (`startLogic`). Autoreleased; null without a map or a world. Neither is owned.
    static EnemyBullet* createEnemyBullet(ENTIY_DATA data, eng::TMXTiledMap* map, PhysicsWorld* world,
                                          eng::Point from, eng::Point to);

    /// What a shooter does: a fireball of the kind-108 record from `from` to `to` in the map and
    /// physics world of `layer`, known as "enemy_bullet", already flying. Null without a layer.
    static EnemyBullet* fire(GameWorldLayer* layer, eng::Point from, eng::Point to);

    bool initWithTiledMap(ENTIY_DATA data, eng::TMXTiledMap* map) override;
    /// Starts the flight; its time is the distance over "speed_bullet0" (a speed below 1 point
    /// a second is logged once and taken as 1).
    void startLogic();
    /// A lesson's halt: the fireball hangs where it is (still hittable) until `goOn`.
    void halt();
    void goOn();

    void DamageN(int damage, DAMAGE_TYPE type, float value) override;
    /// Any direct hit takes its one life; the arguments do not matter.
    void DamageD(int damage, DAMAGE_TYPE type, float value) override;
    void logic() override {}
    /// The arrival: the Vorn is hurt, the body queued on the world layer, the fireball removed.
    void anim_callback() override;
    bool isDead() override { return m_dead; }
    void showLog() override {}
    /// Stops and removes the fireball and the bullet node (a fireball shot down bursts first);
    /// nothing once it has no sprite.
    void destory() override;
    eng::Sprite* getBindSprite() override { return m_bindSprite; }
    void setUserInfo(GameUserInfo info) override { m_userInfo = std::move(info); }
    GameUserInfo getUserInfo() override { return m_userInfo; }

    GameWorldLayer* getGameWorldLayer() const { return m_gameWorldLayer; }
    /// The layer whose destroy list takes the body on arrival; not owned.
    void setGameWorldLayer(GameWorldLayer* layer) { m_gameWorldLayer = layer; }
    b2Body* getBody() const { return m_body; }
    eng::Point getFromPoint() const { return m_fromPoint; }
    eng::Point getToPoint() const { return m_toPoint; }

private:
    EnemyBullet() = default;

    void init_bullets();
    void makeBody();
    void hurt_vorn();
    /// The burst of a fireball that arrives or is shot down, where it is.
    void burst();

    GameUserInfo m_userInfo;
    GameWorldLayer* m_gameWorldLayer = nullptr;
    PhysicsWorld* m_world = nullptr;
    b2Body* m_body = nullptr;  // destroyed by the world's destroy list
    eng::Point m_fromPoint;
    eng::Point m_toPoint;
    bool m_dead = false;
};
