#pragma once
#include <box2d/b2_math.h>

#include <functional>
#include <vector>

#include "Classes/data/GameUserInfo.h"
#include "Classes/objects/GearEnity.h"
#include "engine/base/Geometry.h"

class GameWorldLayer;
class PhysicsWorld;

namespace eng {
class TMXTiledMap;
}

/// One stone of the slingshot. It waits on the map invisible, without a body, until it is fired
/// in one of two ways:
/// - pushed (`push_force`): a dynamic circle body takes the impulse and the physics world flies
///   it; the world step moves its sprite, resolves its hits and ends the flight (`destory`);
/// - thrown (the `startThrow4*` calls): the sprite alone flies to a map point in one second and
///   the stone itself deals its landing damage there, then leaves the map.
/// Positions are map points. The map owns the stone node and its sprite; the physics world owns
/// the body, which only the world layer destroys.
class Stone : public GearEnity {
public:
    /// A waiting stone of `info` on `map` (autoreleased), or null when the map or the world is
    /// missing. `point` is not used: a stone takes its place when it is fired.
    static Stone* createWithMap(eng::TMXTiledMap* map, const GameUserInfo& info, eng::Point point, PhysicsWorld* world);
    using eng::Node::init;
    bool init(eng::TMXTiledMap* map, const GameUserInfo& info, PhysicsWorld* world);

    void logic() override {}
    void anim_callback() override {}
    void showLog() override {}
    void destory_callback() override {}
    /// The end of a pushed flight: the sprite hides for good (the world destroys the body).
    void destory() override;
    /// Marks the stone dead; the arguments do not matter.
    void DamageD(int damage, DAMAGE_TYPE type, float value) override;
    void setUserInfo(GameUserInfo info) override { m_userInfo = std::move(info); }
    GameUserInfo getUserInfo() override { return m_userInfo; }
    /// Enemies a piercing stone has passed through so far.
    void chang_attack_num(int count) override { m_userInfo.bulletInfo.attackNum = count; }

    virtual PhysicsWorld* getWorld() const { return m_world; }
    virtual void setWorld(PhysicsWorld* world) { m_world = world; }
    virtual GameWorldLayer* getGameWorldLayer() const { return m_gameWorldLayer; }
    virtual void setGameWorldLayer(GameWorldLayer* layer) { m_gameWorldLayer = layer; }

    /// Fires the stone from `point` with `impulse` (newton-seconds); a multi-shot stone brings
    /// its companions along, flying parallel from fixed offsets.
    void push_force(eng::Point point, b2Vec2 impulse);
    /// The area stone: lands at `to` and hurts everything within its range every 0.3 s.
    void startThrow4AFei(eng::Point from, eng::Point to);
    /// The lasting area stone: lands at `to` with a boom, then burns and stuns within its range
    /// every second.
    void startThrow4AFeiChiXuAndXuanyun(eng::Point from, eng::Point to);
    /// The plain thrown stone: one hit on what lies under it at `to`.
    void startThrow4Tuhao(eng::Point from, eng::Point to);
    /// The gold stone: one slowing hit on what lies under it at `to`.
    void startThrow4Tuhao2(eng::Point from, eng::Point to);
    /// The fiery look of a charged stone.
    void addShootFireEffect();

    /// The body of a pushed stone; null before it is pushed and for thrown stones.
    b2Body* getBody() const { return m_body; }
    /// Whether the stone has been pushed or thrown.
    bool isLaunched() const { return m_isLaunched; }
    /// Takes the sprite and the stone off the map (the stone may be deleted by this): the end of
    /// a thrown stone, or of one made ready and never fired.
    void removeFromMap();
    /// Seconds an area effect has been at work.
    float getEffectTime() const { return m_effectTime; }

    static constexpr int kSpriteZ = 222222;
    /// Tag of the area effect's picture on the map.
    static constexpr int kAreaEffectTag = 999999;
    static constexpr float kThrowSeconds = 1.0f;
    static constexpr float kAreaTickSeconds = 0.3f;
    static constexpr float kLastingAreaTickSeconds = 1.0f;

protected:
    Stone() = default;

private:
    void setup_lianfa(int count, eng::Point point, b2Vec2 impulse);
    void createBody(b2Vec2 impulse);
    /// The common flight of every thrown stone; `landing` runs when it arrives.
    void startThrow(eng::Point from, eng::Point to, void (Stone::*landing)());
    void throwCallback4AFei();
    void throwCallback4AFeilChixuXuanyun();
    void throwCallback();
    void throwCallback2();
    void range_damage(float dt);
    void range_damage_chixu_xuanyun(float dt);

    /// The landing look of the area stones: the dust, the lasting effect, the resting frame.
    void showAreaEffect();
    /// Dust where the stone lands, and for the single-hit stones a widening ring.
    void playOnGround(bool withRing);
    /// When the area effect has run its time: removes it and the stone; true then.
    bool endAreaEffectIfDue();
    /// Every living entity with a sprite whose sprite is within the stone's range (area stones)
    /// or overlaps the stone's sprite (single-hit stones), in the physics world's body order.
    std::vector<GearEnity*> entitiesInRange() const;
    std::vector<GearEnity*> entitiesUnder() const;
    std::vector<GearEnity*> livingEntities(const std::function<bool(const eng::Rect& spriteBox)>& reached) const;
    /// The number of walking enemies hit, shown at the stone and sent to every enemy.
    void showCombo(int walking);
    /// The level's hit counter rises once per stone, however much it hits.
    void countHit();
    bool isCharged() const;

    GameUserInfo m_userInfo;
    PhysicsWorld* m_world = nullptr;
    GameWorldLayer* m_gameWorldLayer = nullptr;
    b2Body* m_body = nullptr;
    bool m_isHitCounted = false;
    bool m_isLaunched = false;
    float m_effectTime = 0;
    eng::Sprite* m_areaEffect = nullptr;  // owned by the map
};
