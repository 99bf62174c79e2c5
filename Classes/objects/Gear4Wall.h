#pragma once
#include <initializer_list>

#include "Classes/data/GameUserInfo.h"
#include "Classes/objects/GearEnity.h"
#include "engine/base/Geometry.h"

class GameWorldLayer;
class PhysicsWorld;
class b2Body;

/// Every breakable static thing of a level: walls, boxes, gifts, furniture, trees, the castle,
/// TNT barrels, and the rolling log that sometimes comes down the map. Its sprite stands in the
/// map (z 99, tag 88898) on a static body stones bounce off; a life bar shows for a second after
/// each hit that leaves it standing. Breaking plays a puff, pays its gold (and a log's amount),
/// and may close the level's one reward chance with a card or a diamond. A broken TNT barrel
/// hurts everything within its range first. Map points throughout; the node's tag is the
/// record's kind.
class Gear4Wall : public GearEnity {
public:
    /// The rolling log's mark; every other wall carries 2. The world step finds logs by it.
    static constexpr int kRollingMark = 5;
    static constexpr int kSpriteZ = 99;
    static constexpr int kSpriteTag = 88898;
    /// The log rolls from its start to this height.
    static constexpr float kLogEndY = -30;
    static constexpr float kLogRollSeconds = 5;
    /// A wall broken below this height (less its own height) is out of play: no puff, no award.
    static constexpr float kFieldBottom = 250;

    /// A wall of `data` on `map` with its body in `world` (autoreleased); null without a map or a
    /// world. The wall adds its node, sprite and life bar to the map.
    static Gear4Wall* createWithTiledMap(ENTIY_DATA data, eng::TMXTiledMap* map, PhysicsWorld* world);

    virtual GameWorldLayer* getGameWorldLayer() const { return m_gameWorldLayer; }
    /// The layer that counts what breaks; may stay null (then nothing is counted).
    virtual void setGameWorldLayer(GameWorldLayer* layer) { m_gameWorldLayer = layer; }
    void setUserInfo(GameUserInfo info) override { m_userInfo = std::move(info); }
    GameUserInfo getUserInfo() override { return m_userInfo; }
    /// Where the HUD's gold box stands, in screen points.
    virtual eng::Point getGoldLabelPoint() const { return m_goldLabelPoint; }
    virtual void setGoldLabelPoint(eng::Point point) { m_goldLabelPoint = point; }

    /// A direct hit: the life drops, and a TNT barrel that it breaks explodes. The hitter queues
    /// the body and calls `destory`. Type and value do not matter to a wall.
    void DamageD(int damage, DAMAGE_TYPE type, float value) override;
    /// Any other damage: as a direct hit, but a wall it breaks counts itself with the level,
    /// queues its own body and breaks.
    void DamageN(int damage, DAMAGE_TYPE type, float value) override;
    /// The break: the life bar goes; inside the field a puff plays, then the awards are paid and
    /// the wall node leaves the map. Outside the field the sprite stays where it is.
    void destory() override;
    /// With true, the life bar and the sprite go without a puff or an award (a log that rolled off
    /// the map); with false, nothing.
    void destory(bool silently);
    /// Takes one life point; a wall taken to 0 or less is dead.
    void destory_callback() override;
    void showLog() override {}

    /// The TNT blast: burst, shock ring, and `DamageN` of its damage on every prop, wall and enemy
    /// within its range (sprite centre to sprite centre, whole points); the barrel is dead.
    void attackOtherEnemy();
    /// The same burst without the ring, hurting only props and walls within range; the barrel lives.
    void attackOtherGears();
    /// The awards of a break at `getDeathPos`: its gold, a log's amount, and the reward chance.
    void award_callback();
    /// Takes the node and its sprite off the map at once.
    void kill();
    void start_logic() {}

    int getRollingMark() const { return m_rollingMark; }
    /// Where the sprite stood when the wall broke.
    eng::Point getDeathPos() const { return m_deathPos; }
    b2Body* getBody() const { return m_body; }
    int getLife() const { return m_life; }
    eng::Sprite* getLifeBarBackground() const { return m_bloodBg; }
    eng::Sprite* getLifeBarForeground() const { return m_bloodFg; }

    /// Keeps `world` for the body, then the set-up of the two-argument form.
    bool initWithTiledMap(ENTIY_DATA data, eng::TMXTiledMap* map, PhysicsWorld* world);
    bool initWithTiledMap(ENTIY_DATA data, eng::TMXTiledMap* map) override;

private:
    Gear4Wall() = default;
    template <class T, class... Args>
    friend T* createGearEnity(Args&&... args);

    void addSprite();
    void createBody();
    void addLifeBar();
    void boxAnimCallback();
    void showBloodLogic(float dt);
    /// Shows the life bar now and fades it from one second on.
    void flashLifeBar();
    void removeLifeBar();
    /// The burst, the shock ring if asked for, and `DamageN(damage, type)` on each living entity
    /// of one of `kinds` within range.
    void blast(bool withRing, std::initializer_list<int> kinds, DAMAGE_TYPE type);
    /// Counts the break with the level and, for the last standing prop, runs its clear-up.
    void countBreak();
    void rollRewardChance();

    int m_rollingMark = 2;
    GameWorldLayer* m_gameWorldLayer = nullptr;
    PhysicsWorld* m_world = nullptr;
    eng::Point m_goldLabelPoint;
    eng::Point m_deathPos;
    GameUserInfo m_userInfo;
    b2Body* m_body = nullptr;  // owned by the physics world
    eng::Sprite* m_bloodBg = nullptr;  // owned by the map
    eng::Sprite* m_bloodFg = nullptr;
};
