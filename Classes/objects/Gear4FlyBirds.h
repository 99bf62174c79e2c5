#pragma once
#include "Classes/objects/GearEnity.h"
#include "engine/base/Geometry.h"

class b2Body;
class GameWorldLayer;
class PhysicsWorld;

/// A bird over the field carrying a coin bag (gold) or a bomb (gold taken away), or, built from
/// the map's "leiyun", a thundercloud that stays put. Its sprite sits in the map (map points) and
/// a static circle body follows it, so a stone's hit kills it at once (life 0); it then bursts
/// and pays its award through the level's gold effect. Birds either hover in from a side and
/// wander (`run_bird_fly_action`) or cross the map in 8 s (`run_bird_fly_actionMode0`).
class Gear4FlyBirds : public GearEnity {
public:
    static constexpr int kSpriteZ = 9999999;
    /// The tag of the wandering move, stopped by the next wandering step.
    static constexpr int kWanderTag = 999;
    static constexpr float kWanderSeconds = 1.5f;
    static constexpr unsigned kWanderSteps = 9999;
    static constexpr float kCrossSeconds = 8.0f;

    /// A bird of the record (image, animation and mode, position, life, kind, award) in `map`,
    /// its body in `world` (neither owned). A diamond award is paid as gold. Null when the map
    /// or the world is missing.
    static Gear4FlyBirds* createWithTiledMap(ENTIY_DATA data, eng::TMXTiledMap* map, PhysicsWorld* world);

    /// Hovering flight: in from its side over 1 s, then wandering. The bird lesson's first bird
    /// (chapter 1, level 4, while the world layer waits for it) is led to the middle instead.
    void run_bird_fly_action();
    /// Fly-through flight, right for `direction` 0, left otherwise; gone with its body after 8 s.
    void run_bird_fly_actionMode0(int direction);
    /// The very first bird of the game, carrying a diamond to the middle of the screen.
    void bird_first_fly();
    /// One wandering step: away from the nearer side edge, upwards when low.
    void ai_bird(float dt);
    void runAI();
    /// Tells the lesson that its bird has arrived.
    void postMeg();
    /// Burst and award, unless the bird is already off the field (then it just goes).
    void award_callback();
    void removeBody();
    void kill();
    void start_logic() {}

    GameWorldLayer* getGameWorldLayer() const { return m_gameWorldLayer; }
    void setGameWorldLayer(GameWorldLayer* layer) { m_gameWorldLayer = layer; }
    b2Body* getBody() const { return m_body; }
    eng::Point getDeathPos() const { return m_deathPos; }
    /// The picture hanging from the bird for its award: coin bag, bomb or diamond.
    static const char* carriedPictureFor(int awardType, int awardNum);

    bool initWithTiledMap(ENTIY_DATA data, eng::TMXTiledMap* map, PhysicsWorld* world);
    void anim_callback() override;
    /// A direct hit: the life drops; at 0 or less the bird is dead (the world step then queues
    /// the body and calls `destory`).
    void DamageD(int damage, DAMAGE_TYPE type, float value) override;
    /// Any other damage: a bird it kills goes without burst or award.
    void DamageN(int damage, DAMAGE_TYPE type, float value) override;
    void destory() override;
    void destory_callback() override;
    bool isDead() override { return m_isDead; }
    eng::Sprite* getBindSprite() override { return m_bindSprite; }
    void setUserInfo(GameUserInfo info) override { m_userInfo = std::move(info); }
    GameUserInfo getUserInfo() override { return m_userInfo; }
    void showLog() override {}

private:
    Gear4FlyBirds() = default;
    template <class T, class... Args>
    friend T* createGearEnity(Args&&... args);
    using GearEnity::initWithTiledMap;

    void playAnimation();
    void makeBody();
    /// Hangs the carried picture at (a third of the width, `heightFactor` a third of the height).
    void hangPicture(const char* file, float heightFactor);
    /// Mirrors the bird to face left; its picture hangs from the other side.
    void faceLeft();
    void removeSprite();
    void removeNode();

    int m_sceneNum = 0;
    int m_gameNum = 0;
    GameWorldLayer* m_gameWorldLayer = nullptr;
    PhysicsWorld* m_world = nullptr;
    eng::Point m_deathPos;
    GameUserInfo m_userInfo;
    b2Body* m_body = nullptr;  // destroyed through the world's queue
    eng::Sprite* m_picture = nullptr;  // owned by the bird's sprite
};
