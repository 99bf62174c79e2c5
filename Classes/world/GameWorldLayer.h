#pragma once
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Classes/data/DamageType.h"
#include "Classes/data/ENTIY_DATA.h"
#include "Classes/data/GameUserInfo.h"
#include "Classes/data/Gaming_Info.h"
#include "Classes/data/Level_Info.h"
#include "Classes/data/WaveEntry.h"
#include "Classes/objects/CrystalEndDelegate.h"
#include "Classes/objects/InKTouchDelegate.h"
#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Layer.h"

class b2Body;
struct EnemyDATA;
class Enemy;
class GameWorldScene;
class Gear4FlyBirds;
class Gear4Vorn;
class GearEnity;
struct ENTIY_DATA;
class MapObject;
class MyContractListener;
class PhysicsWorld;
struct PropRow;
class SpringBase;

namespace eng {
class Node;
class Ref;
class SpriteBatchNode;
class TMXLayer;
class TMXObjectGroup;
class TMXTiledMap;
}  // namespace eng

/// The playing field of one level: its tile map (map points, origin bottom-left, y up), the
/// physics world, every entity list, the slingshot and the frame step. The level scene builds one
/// per level with `createWithGame` and adds it at z 9. While on stage it takes targeted touches at
/// priority 0, swallowing the ones it claims: those the slingshot takes, and taps on an enemy
/// (GameWorldLayerShot.cpp).
///
/// The operations are split by concern over several sources: set-up, input and teardown in
/// GameWorldLayer.cpp, the map-object loaders in GameWorldLayerLoaders.cpp, the frame step and the
/// contacts in GameWorldLayerStep.cpp, the waves, timers and end of level in GameWorldLayerWaves.cpp,
/// the ink, birds, crystal and black hole in GameWorldLayerHazards.cpp.
class GameWorldLayer : public eng::Layer, public InKTouchDelegate, public CrystalEndDelegate {
public:
    /// Life the Vorn had at the end of the last level; 10 again whenever a layer is built.
    static int m_blood;
    /// Stars of the last won level; 0 whenever a layer is built.
    static int m_lv;
    /// Stones that struck something in this level; 0 whenever a layer is built.
    static int gNumMingZhong;
    /// Whether the result screen may offer its cards; set by every set-up.
    static bool m_isCanShowCard;

    /// A built layer (autoreleased), or null when the set-up failed. `scene` is not owned.
    static GameWorldLayer* createWithGame(GameWorldScene* scene, const Level_Info& levelInfo);
    /// Lays out the gold run's clock once and drops it, so that its large glyphs are loaded
    /// before the gold map is built (a loading frame's work).
    static void layOutGoldClockAhead();
    ~GameWorldLayer() override;

    /// The whole set-up of the level from its map, in the order the later steps rely on.
    bool initWithGameWorld(GameWorldScene* scene, const Level_Info& levelInfo);

    virtual GameWorldScene* getGameWorldScene() const { return m_gameWorldScene; }
    virtual void setGameWorldScene(GameWorldScene* scene) { m_gameWorldScene = scene; }
    /// The ink blot's touches only leave a diagnostic line.
    void inkTouchBegan(eng::Node* ink, eng::Point point) override;
    void inkTouchMoved(eng::Node* ink, eng::Point point) override;
    void inkTouchEnded(eng::Node* ink, eng::Point point) override;
    /// The crystal was tapped: the level freezes, its menu stops, and the offer to smash the
    /// crystal slides in.
    void crystalTouchEnded() override;
    void getWardFromCrystal(int award) override;
    virtual float getBirdFlyTime() const { return m_birdFlyTime; }
    virtual void setBirdFlyTime(float seconds) { m_birdFlyTime = seconds; }
    virtual float getGunmuTime() const { return m_gunmuTime; }
    virtual void setGunmuTime(float chance) { m_gunmuTime = chance; }

    /// The living enemies of the current wave; the same array object for the whole level.
    eng::Array* getEnemyArray() const { return m_enemyArray.get(); }
    eng::TMXTiledMap* getTiledMap() const { return m_tiledMap.get(); }
    PhysicsWorld* getPhysicsWorld() const { return m_world.get(); }
    b2Body* getGroundBody() const { return m_groundBody; }
    MyContractListener* getContactListener() const { return m_contactListener.get(); }
    const Level_Info& getLevelInfo() const { return m_levelInfo; }
    Gear4Vorn* getVorn() const { return m_vorn; }
    /// The slingshot; null on a map without its "player" group.
    SpringBase* getSpringBase() const { return m_springBase.get(); }

    /// Road `road` (1 to 4) in waypoint order; null for any other number.
    eng::Array* getRoad(int road) const;
    eng::Array* getDoorArray() const { return m_doorArray.get(); }
    eng::Array* getStarArray() const { return m_starArray.get(); }
    /// Every prop, wall and cloud of the "collactor" group still standing.
    eng::Array* getGearArray() const { return m_gearArray.get(); }

    bool isGoldMap() const { return m_isGoldMap; }
    int getGoldTotalTime() const { return m_goldTotalTime; }
    int getGoldElapsed() const { return m_goldElapsed; }
    float getInkChance() const { return m_inkChance; }
    int getChapterIdx() const { return m_chapterIdx; }
    int getLevelIdx() const { return m_levelIdx; }
    int getWaveIdx() const { return m_waveIdx; }
    bool isWin() const { return m_isWin; }
    int getKillCount() const { return m_killCount; }
    /// Fireballs that reached the Vorn in this level (`countFireballHit`, by the fireball).
    int getFireballHits() const { return m_fireballHits; }
    void countFireballHit() { ++m_fireballHits; }
    int getCollactorTotal() const { return m_collactorTotal; }
    int getCollactorLeft() const { return m_collactorLeft; }

    /// Whether the slingshot receives touches (off while a popup or the shake owns the screen).
    bool isCanTouch() const { return m_isCanTouch; }
    void setCanTouch(bool canTouch) { m_isCanTouch = canTouch; }
    /// Set by the level scene when the shake item is armed; cleared when the shake fires.
    void setShakeArmed(bool armed) { m_isShakeArmed = armed; }
    bool isShakeArmed() const { return m_isShakeArmed; }
    /// 0 nothing, 1 the shake item is armed, 2 a black hole is placed.
    int getAccelMode() const { return m_accelMode; }
    void setAccelMode(int mode) { m_accelMode = mode; }

    /// The tile (column, row from the top) under a map point; may lie outside the grid.
    eng::Point tileCoordForPosition(eng::Point mapPoint) const;

    // Hazards: ink, birds, the crystal and the black hole (GameWorldLayerHazards.cpp).
    /// Drops a black hole at a map point if the "mapm" tile there is set: it goes into the map
    /// (tag 791), the tilt steers it and the scene takes no touches until it has gone. False
    /// (nothing changes) on an empty tile, outside the grid, or on a map without that layer.
    bool isTileCanPutHeidong(eng::Point mapPoint);
    /// The black hole has gone: accelerometer off, the scene takes touches again.
    void set_zhongli_false(eng::Ref* object);
    /// Each frame while a black hole stands: every enemy on show whose picture touches the
    /// hole's is swallowed, counted as a kill and gone from the wave.
    void swallowIntoBlackHole();
    /// Observer of "reward_from_crystal": the crystal's collect animation.
    void reward_from_crystal(eng::Ref* object);
    /// A random value in [low, high) other than `avoid`.
    float genearteRandomPoint(float high, float low, float avoid);
    /// The gold a timer's bird carries for a roll of 0..9998: 100, a bomb of -200, or 200.
    static int flyBirdAmount(int roll);
    /// Counts an ink blot the player wiped.
    void countInkWiped() { ++m_inkWiped; }
    int getInkWiped() const { return m_inkWiped; }
    /// The bird lesson still waits for its first bird.
    bool isFirstBirdGuide() const { return m_isFirstBirdGuide; }
    void setFirstBirdGuide(bool waiting) { m_isFirstBirdGuide = waiting; }

    // Map objects (GameWorldLayerLoaders.cpp). Each walks its group in map order; a missing group
    // or an unreadable object is logged once naming the map and the object, and counted as a
    // missing asset.
    void load_doors();
    void load_way_points();
    void init_starNode();
    void init_sunchineNode();
    void loadGear();
    void loadCollactor();
    void load_road_jiantou();
    /// Award kind of a drop id: 1..12 give 2..13, anything else 0.
    static int getAwardTypebyId(int dropId);

    // What a prop broken by its own damage (a blast, an area stone) books with the level, and the
    // diamonds picked up; a TNT barrel counts among the gifts. Direct hits are the frame step's.
    void addGiftBroken() { ++m_liwuBroken; }
    void addWallBroken() { ++m_wallBroken; }
    void addPlaneBroken() { ++m_feijiBroken; }
    /// One clearable object fewer; the count left after it (stars and the clear-up banner read it).
    int collactorBroken() { return --m_collactorLeft; }
    /// `gear` no longer stands: it leaves the gear array.
    void removeStandingGear(eng::Ref* gear) { m_gearArray->removeObject(gear); }
    void addDiamondsPicked(int amount) { m_diamondsPicked += amount; }

    // Frame step and contacts (GameWorldLayerStep.cpp).
    void update(float dt) override;
    void destoryCollistionVector();
    /// Queues `body` on the physics world's destroy list: it goes before the next physics step,
    /// never inside one, and a body already queued stays queued once.
    void pushDestoryBodyToVector(b2Body* body);
    /// Turns the stone contacts the listener recorded during the step into damage, deaths,
    /// statistics, piercing counts and spent stones; then forgets them.
    void collistionLogic();
    DAMAGE_TYPE getDamageType(int bulletSkill) const { return ::getDamageType(bulletSkill); }
    /// The combo number `count` (2 or more) by `point` of the map; the banner the first time ever.
    void display_attack_num(int count, eng::Point point);
    /// An enemy killed by something other than a direct stone hit counts with the level.
    void countKill() { ++m_killCount; }
    void msg_notify(eng::Ref* object);
    void damage(eng::Ref* object);
    void screen_shake(eng::Ref* object);
    void shake_callback();
    void kill_sprite(eng::Node* node);
    /// Accelerometer samples drive the shake item or the black hole (`getAccelMode`).
    void didAccelerate(const eng::Acceleration& acceleration) override;
    /// The shake item's firing, by an accelerometer sample while it is armed.
    void fireShakeItem(const eng::Acceleration& acceleration);

    // The slingshot and its touches (GameWorldLayerShot.cpp). A touch is claimed when the field
    // takes touches and the slingshot takes it (its moves and its end, or cancel, go to the
    // slingshot), or when it lands on an enemy (ended as a tap, it brings the kind's card the first time).
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onTouchCancelled(eng::Touch* touch) override;
    /// The walking enemy whose picture shows under a screen point, or null.
    Enemy* enemyUnder(eng::Point screenPoint) const;
    /// A touch on an enemy that moves no further than this (points) is a tap on it.
    static constexpr float kLongestTap = 12;

    // Waves, timers and end of level (GameWorldLayerWaves.cpp).
    /// Spawns the next wave; false when none is left.
    bool loadEnemy();
    /// The entries of the wave that comes next (the one a cleared field or "call now" brings);
    /// empty when none is left, in a gold-mode run and on the gold map.
    std::vector<WaveEntry> getComingWave() const;
    /// "Call now": the coming wave sets off at once, while the present one still walks, and pays
    /// kCallNowGoldPerEnemy gold for each of its enemies. False, and nothing changes, when no wave
    /// is coming or the level is over.
    bool callComingWave();
    static constexpr int kCallNowGoldPerEnemy = 5;
    /// The gold-mode lesson of level 3's third wave waits for the tap on the gold-mode button
    /// (the scene clears it when that tap comes).
    bool isGuideWave() const { return m_isGuideWave; }
    void setGuideWave(bool pending) { m_isGuideWave = pending; }
    void enemyKilled();
    Gaming_Info getGamingInfo() const;
    void time_cout_down(float dt);
    /// The bird timer: mostly a bird, never two at once (this and the bird lesson, the gold run's
    /// crossing birds and the ink timer and lesson are in GameWorldLayerHazards.cpp).
    void creatFlyBirds(float dt);
    void introduce_bird();
    void creatFlyBirdsMode(int direction);
    void creatGunMu(float dt);
    /// The ink timer: a blot at a fresh place with the map's chance, while the scene allows ink.
    void showInkSchedule(float dt);
    /// The ink lesson's blot in the middle of the screen, then the ink timer.
    void firstShowInk();
    bool finish_game_event();
    void game_over_pop();
    void delayShowWinLayerSchedule();
    void ShowWinlayer(eng::Ref* object);
    void ShowGameOverlayer(float dt);
    void gameOver(eng::Node* node);
    /// The shell of the crab look (kind 4) and none for kind 6; other records stay as read.
    void extend_enemy_data(EnemyDATA* data);
    /// The gold map's clock has run out.
    bool isGoldTimeUp() const { return m_isGoldMap && m_goldTotalTime > 0 && m_goldElapsed >= m_goldTotalTime; }
    eng::SpriteBatchNode* getEnemyBatch() const { return m_enemyBatch.get(); }
    /// Stars of a win with the Vorn at `life` and `propsLeft` clearable objects standing.
    static int starsFor(int life, int propsLeft);
    /// The gold a level's bonus goal 0, 1 or 2 pays the first time it is reached (0 for others).
    static int bonusGoalGold(int goal);

    /// Tags and z-orders other screens and tests look up.
    static constexpr int kTimeLabelTag = 2222222;
    static constexpr int kTimedResultZ = 999999;
    static constexpr int kTimeLabelZ = 2222222;
    static constexpr int kComboBannerTag = 331580;
    static constexpr int kComboBannerZ = 999999999;
    static constexpr int kCrystalTag = 55555;
    static constexpr int kCrystalZ = 11111;
    static constexpr int kBlackHoleTag = 791;
    static constexpr int kBlackHoleZ = 19;
    /// The scene's prompt to drop a black hole, gone once one is dropped.
    static constexpr int kBlackHolePromptTag = 790;
    static constexpr int kBirdTag = 102;
    static constexpr int kEnemyBatchZ = 9999;
    static constexpr int kWaypointZ = 100000;
    static constexpr int kRoadArrowZ = 12;
    static constexpr int kRoadCount = 4;

protected:
    GameWorldLayer();

private:
    // Set-up steps (GameWorldLayer.cpp).
    /// The running scene is a gold-mode run.
    static bool isGoldMode();
    bool init_gamemap();
    void readMapProperties();
    void addGoldTimeLabel();
    /// The gold run's clock: seconds gone and the run's length.
    std::string goldClockText() const;
    void init_b2World();
    void addComboBanner();
    void scheduleTimers();
    void init_springBase();

    // Loader helpers (GameWorldLayerLoaders.cpp).
    /// The group `name` of the map, or null: a map without it is reported once per level.
    eng::TMXObjectGroup* requireGroup(const std::string& name);
    /// Writes `line` as an info line the first time this level asks for it.
    void logOncePerLevel(const std::string& line);
    void chainRoads();
    void linkDoors();
    void addRoadArrow(const MapObject& object);
    /// A wall or prop of `row`, counted with this level and standing in the gear array.
    void addWall(const ENTIY_DATA& record, const PropRow& row);
    void addWire(const MapObject& object);
    void addCrystal(const MapObject& object);
    void addThunderCloud(const ENTIY_DATA& record);

    // Hazard helpers (GameWorldLayerHazards.cpp).
    /// Whether the "mapm" tile under a map point is set; false outside the grid.
    bool hasBlackHoleTile(eng::Point mapPoint) const;
    void steerBlackHole(const eng::Acceleration& acceleration);
    /// A bird of the timers' record carrying `amount` from `start`, known to the world as a bird.
    Gear4FlyBirds* createBird(int amount, eng::Point start);
    void dropInk(eng::Point screenPoint, bool isLesson);

    // Contact resolution helpers (GameWorldLayerStep.cpp).
    /// One recorded contact: the target and the stone with their bodies, the target's kind, the
    /// stone's record, and whether it is the last record of the step.
    struct StoneHit {
        GearEnity& target;
        b2Body& targetBody;
        int kind;
        GearEnity& stone;
        b2Body& stoneBody;
        GameUserInfo stoneInfo;
        bool isLast;
    };
    void hitProp(const StoneHit& hit);
    void showPropHit(GearEnity& target, bool wall);
    void hitEnemy(const StoneHit& hit);
    void followUp(const StoneHit& hit);
    void pierce(const StoneHit& hit);
    void consumeStone(const StoneHit& hit);

    // Wave and end-of-level helpers (GameWorldLayerWaves.cpp).
    void spawnEnemy(const WaveEntry& entry, float delay);
    std::vector<std::vector<WaveEntry>> readWaves() const;
    /// A wave starts on a clear field: the run can be resumed from here (not on the gold map).
    void saveResumePoint(int wave) const;
    /// A resumed run: the Vorn's life as it was when its wave started.
    void restoreResumedLife();
    void bookWin();
    void judgeMissions();
    void payBonusGoals();
    /// The Vorn's life is gone: the level is lost whatever its enemies do next.
    bool isVornGone() const;
    /// Level 3's third wave has just come out to a player who has never started a gold-mode run:
    /// it stands still while the scene points at the gold-mode button (once in a save).
    bool isGoldModeLessonDue() const;
    void startGoldModeLesson();

    /// A touch held on an enemy, not the slingshot's: the enemy's id and where the touch began.
    struct CardTap {
        int enemyId;
        eng::Point at;
    };
    std::optional<CardTap> m_cardTap;

    eng::RefPtr<eng::Array> m_enemyArray;
    int m_waveIdx = 0;
    bool m_isWin = false;
    bool m_isWinPopupPending = true;
    bool m_isWinShown = false;
    bool m_isGuideWave = false;
    GameWorldScene* m_gameWorldScene = nullptr;
    float m_birdFlyTime = 0;
    float m_gunmuTime = 0;
    Gear4Vorn* m_vorn = nullptr;
    float m_originX = 0;
    int m_accelMode = 0;
    bool m_isShakeArmed = false;
    int m_killCount = 0;
    int m_collactorTotal = 0;
    int m_collactorLeft = 0;
    int m_liwuBroken = 0;
    int m_wallBroken = 0;
    int m_birdKilled = 0;
    int m_feijiBroken = 0;
    int m_bulletKilled = 0;
    int m_fireballHits = 0;
    int m_diamondsPicked = 0;
    int m_inkWiped = 0;
    bool m_isFirstBirdGuide = true;
    float m_inkChance = 0;
    float m_lastInkX = 0;
    float m_lastInkY = 0;
    eng::RefPtr<eng::Array> m_gearArray;
    bool m_isCanTouch = true;
    bool m_isGoldMap = false;
    int m_goldTotalTime = 0;
    int m_goldElapsed = 0;
    eng::RefPtr<eng::Array> m_doorArray;
    eng::RefPtr<eng::Array> m_starArray;
    eng::RefPtr<eng::Array> m_roads[kRoadCount];
    Level_Info m_levelInfo;
    eng::RefPtr<eng::TMXTiledMap> m_tiledMap;
    eng::TMXLayer* m_mapLayer = nullptr;
    std::unique_ptr<PhysicsWorld> m_world;
    b2Body* m_groundBody = nullptr;
    std::unique_ptr<MyContractListener> m_contactListener;
    eng::RefPtr<eng::SpriteBatchNode> m_enemyBatch;
    eng::RefPtr<SpringBase> m_springBase;
    int m_chapterIdx = 0;
    int m_levelIdx = 0;
    /// Missing groups, skipped object names and other notes already written in this level.
    std::set<std::string> m_reportedOnce;
};
