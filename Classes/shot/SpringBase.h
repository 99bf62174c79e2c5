#pragma once
#include <box2d/b2_math.h>

#include <memory>
#include <vector>

#include "Classes/data/BulletInfo.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"

class Bullet;
class GameWorldLayer;
class PhysicsWorld;
class Stone;
class b2Body;

namespace eng {
class Ref;
class Sprite;
class SpriteBatchNode;
class TMXTiledMap;
class Touch;
}  // namespace eng

/// The lesson the slingshot is teaching, if any.
enum SPRINGBASE_MISSION_EVENT {
    SPRINGBASE_MISSION_NONE = 0,
    SPRINGBASE_MISSION_PULL = 1,
    SPRINGBASE_MISSION_PULL_AND_HOLD = 2,
};

/// The player's slingshot at the bottom of the level map. A touch on the pad drags it back
/// within a fan of angles and a maximum pull; the aiming dots show the launch line (or a marker
/// shows where a thrown stone will land); holding the full pull charges the stone; the release
/// pushes the stone with an impulse proportional to the pull or throws it at the marked point,
/// charges its gold and reloads from the queue of stones beside the pad.
///
/// Every point here is in the map's space (points, origin bottom-left). The level world creates
/// the slingshot, adds it to the map and forwards the touches it claims; the slingshot's sprites
/// are children of the map.
class SpringBase : public eng::Node {
public:
    /// A slingshot placed by the map's "player"/"role" object (autoreleased), or null when the
    /// map has no such object. None of the arguments is owned.
    static SpringBase* createWithImageName(eng::TMXTiledMap* map, PhysicsWorld* world, b2Body* groundBody,
                                           GameWorldLayer* layer);
    ~SpringBase() override;
    bool initWithImageName(eng::TMXTiledMap* map, PhysicsWorld* world, b2Body* groundBody, GameWorldLayer* layer);

    virtual SPRINGBASE_MISSION_EVENT getMissionEvent() const { return m_missionEvent; }
    virtual void setMissionEvent(SPRINGBASE_MISSION_EVENT event) { m_missionEvent = event; }
    /// A pointer kept for whoever wants it; the slingshot never uses it.
    virtual void* getSpringBaseDelagete() const { return m_delegate; }
    virtual void setSpringBaseDelagete(void* delegate) { m_delegate = delegate; }
    virtual PhysicsWorld* getWorld() const { return m_world; }
    virtual void setWorld(PhysicsWorld* world) { m_world = world; }
    virtual GameWorldLayer* getGameWorldLayer() const { return m_gameWorldLayer; }
    virtual void setGameWorldLayer(GameWorldLayer* layer) { m_gameWorldLayer = layer; }
    virtual eng::TMXTiledMap* getGameMap() const { return m_gameMap; }
    virtual void setGameMap(eng::TMXTiledMap* map) { m_gameMap = map; }
    virtual BulletInfo getCurrentBulletInfo() const { return m_currentBulletInfo; }
    virtual void setCurrentBulletInfo(BulletInfo info) { m_currentBulletInfo = std::move(info); }
    /// The stone the next release fires.
    virtual Stone* getCurrentStone() const { return m_currentStone.get(); }
    virtual void setCurrentStone(Stone* stone);

    /// The skill of a record's effect name; a name outside the table is logged and gives 14.
    static BulletSkill createBulletSkillWithInfo(const BulletInfo& info);

    /// Whether the slingshot takes a touch that begins: only on the pad, while a stone is loaded
    /// and touches are allowed.
    bool touchBegan(eng::Touch* touch);
    /// Pulls the pad towards the finger within the limits and updates the aim.
    void touchMoved(eng::Touch* touch);
    /// Fires the loaded stone if the touch pulled validly, else puts the pad back.
    void touchEnded(eng::Touch* touch);
    /// A touch taken away (the app went to the background, the system took the finger): the pad
    /// goes back and nothing fires; the next touch on the pad pulls again.
    void touchCancelled(eng::Touch* touch);

    /// The base's position in screen space (where the lessons point).
    eng::Point getBasePoint() const;
    /// The base's position and the pad's, in map points.
    eng::Point getBasePosition() const;
    eng::Point getPadPosition() const;
    /// The base sprite, the slingshot's frame: its box is where a touch must begin.
    eng::Sprite* getBaseSprite() const { return m_baseSprite; }
    eng::Sprite* getShotterSprite() const { return m_shotterSprite; }
    /// The stones waiting beside the pad; the first sits on it.
    const std::vector<eng::RefPtr<eng::Sprite>>& getStoneQueue() const { return m_stoneQueue; }
    /// The aiming dots, in line order.
    eng::SpriteBatchNode* getShotPointBatch() const { return m_shotPointBatch.get(); }
    /// Where the dots' line ends; meaningful while they show.
    eng::Point getLastAimPoint() const;

    /// The impulse a release would give the loaded stone now (newton-seconds), from the base's
    /// centre to the loaded stone; zero in a component makes the release fire nothing.
    b2Vec2 getLaunchImpulse() const;
    /// The landing point of a thrown stone for the pad at `pad`.
    eng::Point throwTargetFor(eng::Point pad) const;

    bool isLoaded() const { return m_isLoaded; }
    bool canTouch() const { return m_canTouch; }
    bool isPulling() const { return m_isPulling; }
    bool isThrowType() const { return m_isThrowType; }
    bool isCharged() const { return m_isCharged; }
    float getPullLength() const { return m_pullLength; }
    eng::Point getPullPoint() const { return m_pullPoint; }
    eng::Point getThrowTarget() const { return m_throwTarget; }
    float getReloadInterval() const { return m_reloadInterval; }
    /// The current stone kind and its upgrade level.
    int getBulletType() const;
    int getBulletLevel() const;

    /// Stones fired in this level, and switches to the dapang and tuhao stones.
    int getShotCount() const { return m_shotCount; }
    int getDapangCount() const { return m_dapangCount; }
    int getTuhaoCount() const { return m_tuhaoCount; }

    /// The lessons may forbid charging while they teach the plain pull.
    void setChargeAllowed(bool allowed) { m_isChargeAllowed = allowed; }

    /// The rubber bands from the frame's two arms to the pad, after the node's own drawing.
    void draw(eng::Renderer& renderer, const eng::AffineTransform& nodeToWorld) override;

    static constexpr float kPullLimit = 140;
    /// Pulls whose whole points are this or fewer are ignored.
    static constexpr int kShortestPull = 39;
    static constexpr float kFanLow = 30;
    static constexpr float kFanHigh = 150;
    static constexpr float kTouchBand = 70;
    static constexpr float kImpulsePerMetre = 2.5f;
    static constexpr float kDoublingPull = 10;
    static constexpr float kChargeSeconds = 0.5f;
    static constexpr int kDotCount = 15;
    static constexpr int kBaseZ = 222;
    static constexpr int kTargetMarkerTag = 111;
    static constexpr int kTargetMarkerZ = 9999;
    static constexpr int kAngerTag = 5685;
    /// The loaded stone and the two waiting on the ground left of the slingshot.
    static constexpr int kQueueLength = 3;
    /// The loaded stone sits this far below the pad.
    static const eng::Point kLoadedOffset;

protected:
    SpringBase();

private:
    // Ammunition and the queue.
    void getCurrentStoneByInfo();
    void init_bullet_sequences();
    eng::Sprite* makeQueueSprite() const;
    eng::Sprite* getNewBulletSprite();
    void change_bullets_platform();
    void load_bullet_sequences();
    void start_bullet_fade_callback();
    void bullet_fade_callback();
    void showWaitLook(eng::Sprite* sprite) const;

    // Aim.
    void initAnimPoint();
    void changeAnimPoint();
    void invisiableAnimPoint();
    void toushe_pull_stone_logic();
    void show_stone_pulling_angry_face();
    float padRotation() const;

    // Charge.
    void pullCountingTimeSchedule(float dt);
    void anger_effect();
    void stopHoldTimer();
    void clearPullState();

    // Release and reload.
    /// What every end of a touch does: the items answer again and the next touch starts afresh.
    void endTouch();
    /// No shot: the aim, the charge and the hold stop, and the pad and the stone go back.
    void putPadBack();
    bool refuseHoldLessonShot() const;
    /// The pull lessons of the first level: a pull, or a pull held to the charge, is done.
    void runLesson();
    void throwStone();
    bool pushStone();
    void afterShot();
    void postGoldCost();
    void unablePulling();
    void bullet_remove_all_children(float dt);
    void recovery_anim();
    void recovery_anim_callback();
    void reload_bullet_schedule(float dt);
    void recovery_anim2();
    void reload_bullet_schedule2(float dt);
    void playReloadPuff();
    void guidEventDel(float dt);
    /// Returns the pad to the base: a short bounce back and a turn upright.
    void returnToBase(eng::Node* node, eng::Point target, void (SpringBase::*done)() = nullptr);
    void playOnce(const char* frame, const char* animation, eng::Point where, int z, bool flipY,
                  void (SpringBase::*then)() = nullptr);
    void removeTargetMarker();
    eng::Sprite* loadedSprite() const;

    // Messages.
    void msg_notify(eng::Ref* object);
    void setBulletOfSlot(int type);

    eng::TMXTiledMap* m_gameMap = nullptr;
    PhysicsWorld* m_world = nullptr;
    GameWorldLayer* m_gameWorldLayer = nullptr;
    b2Body* m_groundBody = nullptr;
    void* m_delegate = nullptr;
    eng::Sprite* m_baseSprite = nullptr;     // owned by the map
    eng::Sprite* m_shotterSprite = nullptr;  // owned by the map
    std::vector<eng::RefPtr<eng::Sprite>> m_stoneQueue;
    eng::RefPtr<eng::SpriteBatchNode> m_shotPointBatch;
    std::unique_ptr<Bullet> m_bullet;
    BulletInfo m_currentBulletInfo;
    eng::RefPtr<Stone> m_currentStone;
    bool m_canTouch = true;
    bool m_isLoaded = true;
    bool m_isFirstMove = true;
    bool m_isPulling = false;
    float m_pullLength = 0;
    eng::Point m_pullPoint;
    bool m_isThrowType = false;
    eng::Point m_throwTarget;
    bool m_isCounting = false;
    float m_holdTime = 0;
    bool m_isCharged = false;
    bool m_isChargeAllowed = true;
    bool m_isBulletChanged = false;
    int m_shotCount = 0;
    int m_dapangCount = 0;
    int m_tuhaoCount = 0;
    int m_chapter = 0;
    int m_level = 0;
    float m_reloadInterval = 0;
    int m_slotOfType[10] = {0, 0, 0, 0, 1, 0, 2, 0, 0, 0};
    SPRINGBASE_MISSION_EVENT m_missionEvent = SPRINGBASE_MISSION_NONE;
    bool m_holdLessonPending = true;
};
