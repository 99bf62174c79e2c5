#pragma once
#include <functional>
#include <string>

#include "Classes/data/EnemyDATA.h"
#include "Classes/objects/GearEnity.h"
#include "Classes/objects/WireStoppable.h"
#include "engine/base/Geometry.h"

class b2Body;
class GameWorldLayer;
class PhysicsWorld;
class Waypoint;

namespace eng {
class Array;
class Node;
class Ref;
class Sprite;
class SpriteBatchNode;
class TMXTiledMap;
}  // namespace eng

/// What the enemy last told its owner; kept for the owner, no rule of the enemy reads it.
enum ENEMY_EVENT_MESSAGE {
    ENEMY_EVENT_NONE = 0,
};

/// One walking monster of a wave. Its sprite sits in the level's enemy batch (map points); the
/// enemy node itself is a child of the map and draws nothing; a static body follows the sprite
/// so that stones can hit it. It is made hidden at the first waypoint of its road, fades in when
/// the wave loader activates it, becomes hittable once it has left the star markers, walks its
/// road waypoint by waypoint at `speed` points per frame, passes through linked doors, may dash
/// or hide under ground, and at the end of the road hurts the Vorn and dies in place.
class Enemy : public GearEnity, public WireStoppable {
public:
    /// Z of the sprite in the batch; the walk then sets it from the sprite's height on the map.
    static constexpr int kSpriteZ = 20;
    static constexpr int kBloodBgTag = 22;
    static constexpr int kBloodFgTag = 23;
    static constexpr int kDashEffectTag = 993;
    /// Sprites of walls and wires carry this tag; enemies are layered against them.
    static constexpr int kObstacleTag = 88898;
    /// Arrival: the two circles of this radius around the enemy and the waypoint touch.
    static constexpr float kArrivalRadius = 1;
    /// A door takes the enemy when its sprite's centre is within 3 + 50 points of the door's.
    static constexpr float kDoorReach = 53;
    /// A dash is one step of the speed times this.
    static constexpr float kDashStepFactor = 240;
    /// No dash while the destination is closer than the speed times this.
    static constexpr float kDashRoomFactor = 300;

    /// A hidden enemy of `data` at `first` (the first waypoint of its road), its sprite added to
    /// `batch` and its body to `world`; autoreleased. None are owned. Null only for a record
    /// whose look cannot be made (a boss id outside the boss looks, a missing frame).
    static Enemy* createWithEnemy(eng::TMXTiledMap* map, const EnemyDATA& data, Waypoint* first,
                                  PhysicsWorld* world, eng::SpriteBatchNode* batch);
    ~Enemy() override;

    bool initWithMap(eng::TMXTiledMap* map, const EnemyDATA& data, Waypoint* first, PhysicsWorld* world,
                     eng::SpriteBatchNode* batch);
    /// Enemies are not built from an entity record: this only keeps the record.
    bool initWithTiledMap(ENTIY_DATA data, eng::TMXTiledMap* map) override;

    /// The sprite frame of a look and its hit display (empty names where a kind has none).
    struct Look {
        std::string frame;
        std::string walkAnimation;
        std::string hurtAnimation;
        std::string hurtFrame;
    };
    /// The look of an enemy id: a boss look for ids 48 to 59 (kinds 1 to 4 only), else the look
    /// of `id` modulo 12 (kind 4 shelled while `shelled`). An id without a look gives empty names.
    static Look lookOf(int id, bool shelled);
    static bool isBossId(int id);
    /// The sprite frame of the enemy's look for `id` (a boss id, or a kind 0 to 11); also takes
    /// the look's hit animation and frame as the enemy's.
    std::string getImageNameById(int id);

    // The wave loader's set-up (before `activie`). None are owned.
    void setWorldLayer(GameWorldLayer* layer) { m_worldLayer = layer; }
    void setDoors(eng::Array* doors) { m_doors = doors; }
    void setStarNodes(eng::Array* stars) { m_starNodes = stars; }
    void setEnemyArray(eng::Array* enemies) { m_enemyArray = enemies; }
    void setFirstOfWave(bool first) { m_isFirstOfWave = first; }
    bool isFirstOfWave() const { return m_isFirstOfWave; }

    /// The spawn: the enemy shows, sets off and starts its skill polls (scheduled by the wave
    /// loader once after the spawn delay).
    void activie(float dt);
    /// Runs `logic` while the enemy walks; keeps lower enemies drawn in front.
    void update(float dt) override;
    /// One frame of the walk: arrival, doors, the step, facing.
    void logic() override;
    /// A lesson's halt: the enemy stands where it is until `resetEnemy`.
    void halt();
    /// Frees a tutorial halt: the speed returns to the base speed.
    void resetEnemy();
    /// Leaves the live enemy array.
    void removeFromContainer();

    // Damage, status effects and the shell (EnemyDamage.cpp). `value` is the effect's seconds
    // (types 202 to 205) or the gold multiplier (206), its fraction dropped. Nothing happens while
    // the enemy hides under ground; a shell takes the hits first.
    /// A direct stone hit: life and status, never the death itself (the world step runs it).
    void DamageD(int damage, DAMAGE_TYPE type, float value) override;
    /// Every other damage (landings, area effects, blasts); only while hittable, and it runs the
    /// death it causes: counted, `lootId` 99 gold paid at once, body queued, `destory`. A freeze
    /// comes from direct hits only.
    void DamageN(int damage, DAMAGE_TYPE type, float value) override;
    /// `DamageN` for the uncharged gold stone: a slow divides the speed by `factor`, and no gold
    /// is paid at once. `timesNum` is not read.
    void DamageN2(int damage, DAMAGE_TYPE type, float value, float factor, float timesNum);
    /// The shake item's death: body queued, life 0, the enemy flies off with its gold.
    void huangdong_function();
    /// Taken by the black hole at `hole` (map points): body queued, life 0, the enemy spins into
    /// it and is gone, its gold paid there. The owner takes it off the live array.
    void swallowInto(eng::Point hole);
    /// The death display: in place (always at the end of the road) or flying off the map. The
    /// enemy leaves the live array and tells the world layer at once; the node goes afterwards.
    void destory() override;
    void destory_callback() override;
    bool isDead() override { return m_isDead; }
    void showLog() override {}
    void anim_callback() override {}
    eng::Sprite* getBindSprite() override { return m_mySprite; }
    void setUserInfo(GameUserInfo info) override { m_userInfo = std::move(info); }
    GameUserInfo getUserInfo() override { return m_userInfo; }

    virtual eng::Sprite* getMySprite() const { return m_mySprite; }
    virtual void setMySprite(eng::Sprite* sprite) { m_mySprite = sprite; m_bindSprite = sprite; }
    virtual ENEMY_EVENT_MESSAGE getEventMessage() const { return m_eventMessage; }
    virtual void setEventMessage(ENEMY_EVENT_MESSAGE message) { m_eventMessage = message; }
    virtual PhysicsWorld* getWorld() const { return m_world; }
    virtual void setWorld(PhysicsWorld* world) { m_world = world; }
    virtual eng::TMXTiledMap* getGameMap() const { return m_gameMap; }
    virtual void setGameMap(eng::TMXTiledMap* map) { m_gameMap = map; }
    virtual eng::Point getGoldLabelPoint() const { return m_goldLabelPoint; }
    virtual void setGoldLabelPoint(eng::Point point) { m_goldLabelPoint = point; }
    virtual int getExtraBlood() const { return m_extraBlood; }
    virtual void setExtraBlood(int hits) { m_extraBlood = hits; }
    virtual std::string getExtraImage() const { return m_extraImage; }
    virtual void setExtraImage(const std::string& frame) { m_extraImage = frame; }
    virtual std::string getEXtraAnimationName() const { return m_EXtraAnimationName; }
    virtual void setEXtraAnimationName(const std::string& name) { m_EXtraAnimationName = name; }
    virtual bool getIsHaveEtra() const { return m_isHaveEtra; }
    virtual void setIsHaveEtra(bool hasShell) { m_isHaveEtra = hasShell; }
    virtual EnemyDATA getEnemyDATA() const { return m_enemyDATA; }
    virtual void setEnemyDATA(const EnemyDATA& data) { m_enemyDATA = data; }

    // What the walk and the tests read.
    b2Body* getBody() const { return m_body; }
    Waypoint* getDestination() const { return m_destination; }
    eng::Point getLogicPosition() const { return m_position; }
    eng::Point getDirection() const { return m_direction; }
    float getSpeed() const { return m_speed; }
    int getCurrentBlood() const { return m_currentBlood; }
    bool isMoving() const { return m_isMoving; }
    bool isReachEnd() const { return m_isReachEnd; }
    bool isUnderGround() const { return m_isUnderGround; }
    /// Stands for the half second of a shot (shooting enemies only).
    bool isShooting() const { return m_isShooting; }
    bool canBeHurt() const { return m_canBeHurt; }
    bool isDashing() const { return m_isDashing; }
    bool isHalted() const { return m_isHalted; }
    bool isFrozen() const { return m_isFrozen; }
    bool isStunned() const { return m_isStunned; }
    bool isShelled() const { return m_isShelled; }
    bool isSlowed() const { return m_speed < m_baseSpeed; }
    bool isBurning() const { return m_dotDamage > 0; }
    int getAttackNum() const { return m_attackNum; }

    /// Tags of the status pictures on the enemy sprite, and of the hit's sideways jolt.
    static constexpr int kDotTag = 994;
    static constexpr int kFreezeTag = 995;
    static constexpr int kStunTag = 997;
    static constexpr int kSlowTag = 10238;
    static constexpr int kJoltTag = 999;

    /// The ice item: held in place with its schedulers and actions paused and the ice overlay
    /// shown, or all of it undone.
    void freezeByItem(bool frozen);

    // Message handlers: the broadcast piercing count, and the kind of the killing projectile.
    void changeNum(eng::Ref* object);
    void changeType(eng::Ref* object);

    // The electrified wire's hold.
    bool isWireStopped() const override { return m_isWireStopped; }
    /// The enemy stands at the wire; with `attack` it strikes the wire once a second
    /// (`attack_ware`) until the wire breaks, then walks on.
    void stop_running(Gear4ElectrifiedWire* wire, bool attack) override;
    void attack_ware(float dt);

private:
    Enemy() = default;

    void initEnemy();
    bool makeSprite();
    void addLifeBar();
    void makeBody();
    void playAnimation();
    void runForever(const std::string& animation, bool restoreFrame);
    void showStartEffect();
    void showstart_skill();
    void startSkillPolls();

    void change_can_shoot_logic(float dt);
    void change_enemy_zorder_schedule(float dt);
    void showBlowLogic(float dt);
    void enemy_speed_up(float dt);
    void enemy_under_ground(float dt);
    /// The shooter's poll, every second: "rate_shoot0" percent of the polls fire a fireball at
    /// where the Vorn stands, unless a shot is under way or the enemy is not fully on show.
    void enemy_shoot_bullets(float dt);
    void enemy_shoot_bullets_recovery_schedule(float dt);
    void movment_recovery_schedule(float dt);
    void enemy_fly(float dt);

    bool arrivedAt(const Waypoint& waypoint) const;
    void reachEnd();
    void hurtVorn();
    bool enterDoorIfNear();
    float stepLength();
    void walkToward(eng::Point target, float step);

    void showDoorDisappearAnim();
    void showDoorDisappearAnimCallback();
    void showDoorAppearCallback();
    /// A one-shot `animation` on a new sprite of `frame` at `point` of the map, z `z`; `then`
    /// runs when it has played, before the sprite removes itself.
    void playOnMap(const std::string& frame, const std::string& animation, eng::Point point, int z,
                   std::function<void()> then);
    void killNode(eng::Node* node);

    // Damage rules (EnemyDamage.cpp).
    /// Steps the damage entries share after their gate: the hit sound, the shell, the type.
    /// `slowDivisor` 0 halves the speed on a slow, any other divides it by that. False when the
    /// shell absorbed the hit.
    bool takeHit(int damage, DAMAGE_TYPE type, float value, bool canFreeze, int slowDivisor);
    /// The shell wears one hit; true when it absorbed it, false when it broke (or there is none).
    bool extraDamage();
    void breakShell();
    /// Takes `damage` off the life; true (and dead) when none is left.
    bool loseLife(int damage);
    void damage(int damage);
    void showShake();
    void recovery_callback();
    void showBlood();
    void slowSpeedDamage(int damage, int seconds);
    void slowSpeedDamage2(int damage, int seconds, int factor);
    void slowBy(int damage, int seconds, float speed);
    void slow_speed_recovery_callback(float dt);
    void xuanYunDamage(int damage, int seconds);
    void xuanyun_recovery_callback(float dt);
    void bingdong(int damage, int seconds);
    void freezed_recovery_callback(float dt);
    void chixushanghaiDamage(int damage, int seconds);
    void chixushanghai_schedule(float dt);
    void chixushanghai_recovery_callback(float dt);
    void jinbijiabei(int damage, int multiplier);
    /// The hit's jolt (unless frozen) and the life bar's flash.
    void showHitUnlessFrozen();
    /// A status picture on the sprite under `tag`, replacing the one there.
    void addStatusOverlay(int tag, const std::string& frame, const std::string& animation, eng::Point at, int z);
    /// Takes the status picture under `tag` off the sprite, if it shows.
    void removeOverlay(int tag);
    /// Cancels a pending `selector` and schedules it once `seconds` from now.
    void restartOnce(void (Enemy::*selector)(float), int seconds);
    /// The death a non-direct damage caused; `paysLoot`: the `lootId` 99 gold at once.
    void dieOfDamageN(bool paysLoot);
    /// Queues the body for destruction once; false when it already was.
    bool queueBody();
    /// Removes the sprite (and the life bar on it) for good.
    void dropSprite();
    void dieInPlace();
    void flyOff();
    /// Off the map on a random diagonal, the death display left where it started.
    void startDeathFlight();
    void showGold();
    void stopPolls();

    EnemyDATA m_enemyDATA;
    eng::TMXTiledMap* m_gameMap = nullptr;
    PhysicsWorld* m_world = nullptr;
    GameWorldLayer* m_worldLayer = nullptr;
    eng::SpriteBatchNode* m_batchNode = nullptr;
    eng::Array* m_doors = nullptr;
    eng::Array* m_starNodes = nullptr;
    eng::Array* m_enemyArray = nullptr;
    eng::Sprite* m_mySprite = nullptr;  // owned by the batch
    eng::Sprite* m_iceOverlay = nullptr;  // owned by the map
    eng::Sprite* m_bloodBg = nullptr;  // owned by the enemy sprite
    eng::Sprite* m_bloodFg = nullptr;
    b2Body* m_body = nullptr;  // destroyed by the world layer's destroy list
    GameUserInfo m_userInfo;
    ENEMY_EVENT_MESSAGE m_eventMessage = ENEMY_EVENT_NONE;
    Waypoint* m_destination = nullptr;
    eng::Point m_position;
    eng::Point m_direction;
    float m_speed = 0;
    float m_baseSpeed = 0;
    int m_currentBlood = 0;
    int m_maxBlood = 0;
    float m_storageTime = 0;
    bool m_isMoving = false;
    bool m_isHalted = false;
    bool m_isReachEnd = false;
    bool m_isFirstOfWave = false;
    eng::Point m_doorExitPoint;
    bool m_isDashing = false;
    bool m_isDashStepDone = false;
    bool m_isUnderGround = false;
    bool m_isShooting = false;
    bool m_canBeHurt = true;
    bool m_isShelled = true;
    bool m_isHaveEtra = false;
    int m_extraBlood = -1;
    std::string m_extraImage;
    std::string m_EXtraAnimationName;
    std::string m_hurtFrameName;
    std::string m_hurtAnimName;
    bool m_isFrozen = false;
    bool m_isStunned = false;
    bool m_isWireStopped = false;
    Gear4ElectrifiedWire* m_wire = nullptr;  // lives in the map as long as the enemy
    int m_dotDamage = 0;
    int m_bulletType = 0;
    int m_attackNum = 0;
    eng::Point m_flyVelocity;
    int m_bounceCount = 0;
    eng::Point m_deathPosition;
    int m_deathRoll = 0;
    eng::Point m_goldLabelPoint;
    bool m_isObserving = false;
};
