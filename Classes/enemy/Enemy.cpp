/*
 * Runs one wave enemy from the first waypoint of its road to its death. createWithEnemy builds the
 * hidden sprite, life bar, ice overlay and body; activie then sets m_isMoving, and from there
 * update calls logic each frame to change waypoint, pass doors and take a step. Skills, shelter,
 * wires and the life bar are separate scheduled polls that steer the walk through shared flags
 * such as m_isMoving, m_isDashing and m_canBeHurt. Death goes through destory, which stops those
 * polls and lets a last display or flight remove the node. The sprite sits in the batch node
 * rather than under this node, so it can be gone while the enemy still exists.
 */
#include "Classes/enemy/Enemy.h"

#include <box2d/b2_body.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Classes/enemy/EnemyBullet.h"
#include "Classes/enemy/MapObstacles.h"
#include "Classes/shell/ActionKit.h"
#include "Classes/shell/AnimationEngine.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/MessageNames.h"
#include "Classes/shell/ProfileKeys.h"
#include "Classes/shell/RewardEffects.h"
#include "Classes/shell/SoundConfig.h"
#include "Classes/shell/Tools4GameControl.h"
#include "Classes/objects/Gear4ElectrifiedWire.h"
#include "Classes/objects/Gear4Vorn.h"
#include "Classes/objects/StarNode.h"
#include "Classes/world/Door.h"
#include "Classes/world/GameWorldLayer.h"
#include "Classes/world/PhysicsUnits.h"
#include "Classes/world/PhysicsWorld.h"
#include "Classes/world/Waypoint.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/base/String.h"
#include "engine/events/NotificationCenter.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/io/PropertyList.h"
#include "engine/tmx/TMXTiledMap.h"

namespace {

constexpr float kPollInterval = 1.0f / 60;
constexpr float kSkillInterval = 1.0f;
// A shooter stands this long for each fireball.
constexpr float kShotPauseSeconds = 0.5f;
constexpr char kTuningFile[] = "profiles/game_infos.plist";
constexpr int kIceOverlayZFactor = 10;
constexpr int kBloodBgZ = 22;
constexpr int kBloodFgZ = 23;
constexpr int kOnTopZ = 99999999;
constexpr int kDepthBase = 100000;
constexpr int kBossHurt = 3;
constexpr int kGoldLoot = 99;
constexpr int kDiesInPlaceId = 99;
constexpr float kPulseBig = 1.2f;
constexpr float kPulseSmall = 0.8f;
constexpr float kPulseSeconds = 0.3f;
// The death flight stays above the slingshot's strip at the bottom of the map.
constexpr float kFlightFloor = 250;
constexpr int kMaxBounces = 2;
constexpr int kSplashTag = 6666;
constexpr float kDegreesPerRadian = 57.29578f;

// Ordinary looks by kind (id modulo 12).
const Enemy::Look kLooks[12] = {
    {"enemy_08_shuangyu.png", "", "", ""},
    {"baiYang0.png", "e2_walk_baiYang", "e2_hurt_baiYang", "hurt_baiYang3.png"},
    {"walk_jingniu01.png", "enemy_walk_jinniu_anim", "enemy_damage_jinniu_anim", "damage_jinniu03.png"},
    {"shuangZi0.png", "e2_walk_shuangZi", "e2_hurt_shuangZi", "hurt_shuangZi3.png"},
    {"juXie0.png", "e2_walk_juXie", "", "hurt_juXie2.png"},
    {"shiZi0.png", "e2_walk_shiZi", "e2_hurt_shiZi", "hurt_shiZi2.png"},
    {"chuNv0.png", "e2_walk_chuNv", "e2_hurt_chuNv", "hurt_chuNv3.png"},
    {"enemy_11_tianping.png", "", "", ""},
    {"enemy_12_tianxie.png", "", "", ""},
    {"enemy_06_sheshou.png", "", "", ""},
    {"enemy_05_mojie.png", "", "", ""},
    {"enemy_10_sshuiping.png", "", "", ""},
};
// Stands in for entry 4 of kLooks while the crab wears its shell. Unlike that entry it names a
// hurt animation, which getImageNameById relies on.
const Enemy::Look kShelledCrab = {"juXie_D0.png", "e2D_walk_juXie", "e2D_hurt_juXie", "hurt_juXie2.png"};
constexpr int kShellKind = 4;
// The range is wider than the looks: ids 48 to 59 count as bosses, but lookOf accepts only 49 to
// 52, whose remainders by 12 are 1 to 4.
constexpr int kFirstBossId = 48;
constexpr int kLastBossId = 59;

// Boss frames and animations follow one naming scheme, so kind 2 gives boss_2_1.png and
// enemy_boss2. The same animation and frame serve for walking and for being hurt.
Enemy::Look bossLook(int kind) {
    const std::string number = std::to_string(kind);
    const std::string frame = "boss_" + number + "_1.png";
    const std::string animation = "enemy_boss" + number;
    return {frame, animation, animation, frame};
}

// Id 28 gives kind 4. A negative id keeps its sign (-5 gives -5), so lookOf has to reject it
// before the kind is used as an index into kLooks.
int kindOf(int id) { return id % 12; }

eng::Point centreOf(const eng::Rect& box) { return eng::Point(box.midX(), box.midY()); }

float distance(eng::Point a, eng::Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

void post(const char* name, eng::Ref* object = nullptr) {
    eng::NotificationCenter::shared().postNotification(name, object);
}

int profileInt(const ProfileKeys::IntKey& key) {
    return GameDirector::sharedDirector()->getProfileConfig()->getIntByTag(key);
}

// An empty name gives null, which runForever takes as nothing to play and sequenceOf leaves out.
eng::Animate* animateNamed(const std::string& name) {
    return name.empty() ? nullptr : AnimationEngine::sharedEngine()->getAnimateByName(name);
}

// The actions that are there, in order, as one sequence; null when none is.
eng::Sequence* sequenceOf(std::initializer_list<eng::FiniteTimeAction*> actions) {
    std::vector<eng::FiniteTimeAction*> present;
    for (eng::FiniteTimeAction* action : actions)
        if (action) present.push_back(action);
    // An empty list gives null rather than an empty sequence, so a caller must pass at least one
    // action that is sure to exist before handing the result to runAction. The callers here end
    // with a removal or a call-back for that reason.
    return present.empty() ? nullptr : eng::Sequence::create(present);
}

}  // namespace

// Two-step creation: a failed init releases the only reference, so the half-built enemy goes at
// once and the caller sees null. On success the result is autoreleased and the caller owns no
// reference to it.
Enemy* Enemy::createWithEnemy(eng::TMXTiledMap* map, const EnemyDATA& data, Waypoint* first, PhysicsWorld* world,
                              eng::SpriteBatchNode* batch) {
    auto* enemy = new Enemy();
    if (!enemy->initWithMap(map, data, first, world, batch)) {
        enemy->release();
        return nullptr;
    }
    enemy->autorelease();
    return enemy;
}

Enemy::~Enemy() {
    // The observers capture a plain this, so they must be gone before the object is. m_isObserving
    // is set only after both were added; an enemy whose init failed has nothing to remove.
    if (m_isObserving) {
        eng::NotificationCenter::shared().removeObserver(this, msg::changeType);
        eng::NotificationCenter::shared().removeObserver(this, msg::changeNum);
    }
    m_enemyArray = nullptr;
    m_world = nullptr;
    m_body = nullptr;
}

bool Enemy::initWithTiledMap(ENTIY_DATA data, eng::TMXTiledMap* map) { return GearEnity::initWithTiledMap(data, map); }

// The waypoint, batch, map and data must be stored before initEnemy, which reads them all. A
// missing sprite ends the init before anything is observed or scheduled, so a failed enemy leaves
// no call-backs behind.
bool Enemy::initWithMap(eng::TMXTiledMap* map, const EnemyDATA& data, Waypoint* first, PhysicsWorld* world,
                        eng::SpriteBatchNode* batch) {
    if (!eng::Node::init() || !map || !first || !world || !batch) return false;
    m_canShoot = false;
    m_isDashing = false;
    m_isReachEnd = false;
    m_batchNode = batch;
    m_gameMap = map;
    m_tiledMap = map;
    m_world = world;
    m_destination = first;
    setEnemyDATA(data);
    initEnemy();
    if (!m_mySprite) return false;

    eng::NotificationCenter& center = eng::NotificationCenter::shared();
    // Both notices are broadcasts: each listening enemy stores the latest stone type and hit
    // count, and showGold reads them when the enemy dies.
    center.addObserver(this, [this](eng::Ref* object) { changeType(object); }, msg::changeType);
    center.addObserver(this, [this](eng::Ref* object) { changeNum(object); }, msg::changeNum);
    m_isObserving = true;
    // These two polls and update run from creation on, but update returns at once until activie
    // sets m_isMoving.
    schedule(&Enemy::showBlowLogic, kPollInterval);
    schedule(&Enemy::change_enemy_zorder_schedule, kPollInterval);
    scheduleUpdate();
    return true;
}

bool Enemy::isBossId(int id) { return id >= kFirstBossId && id <= kLastBossId; }

// The shell matters only for an ordinary id of kind 4. An id without a look is logged and gives
// empty names; makeSprite takes the empty frame name as a failure.
Enemy::Look Enemy::lookOf(int id, bool shelled) {
    const int kind = kindOf(id);
    // A negative id (a wave script's "-5") has no kind; a boss id only four.
    if (id < 0 || (isBossId(id) && (kind < 1 || kind > 4))) {
        eng::logOnce("Enemy ID Out Range: " + std::to_string(id));
        return {};
    }
    if (isBossId(id)) return bossLook(kind);
    if (kind == kShellKind && shelled) return kShelledCrab;
    return kLooks[kind];
}

// Resets the counters from the data, then builds the parts in order of need: the life bar and body
// take their sizes from the sprite, and everything is placed at m_position. Without a sprite it
// stops before adding anything to the map.
void Enemy::initEnemy() {
    m_bounceCount = 0;
    m_currentBlood = m_maxBlood = m_enemyDATA.maxHp;
    m_speed = m_baseSpeed = m_enemyDATA.speed;
    m_storageTime = m_enemyDATA.storageTime;
    m_EXtraAnimationName = m_enemyDATA.extraAnimationName;
    m_extraBlood = m_enemyDATA.extraBlood;
    m_extraImage = m_enemyDATA.extraImage;
    if (!makeSprite()) return;

    // m_position is the walk's own record of where the enemy is. The sprite and the ice overlay
    // are copies that have to be set again whenever it changes.
    m_position = m_destination->getMyPoint();
    m_mySprite->setPosition(m_position);
    m_batchNode->addChild(m_mySprite, kSpriteZ);
    m_gameMap->addChild(this, m_batchNode->getZOrder() + 1);
    m_iceOverlay = eng::Sprite::create("bdBuff.png");
    if (m_iceOverlay) {
        m_iceOverlay->setPosition(m_position);
        m_iceOverlay->setVisible(false);
        // The overlay is a child of the map, not of the sprite, so it doesn't follow by itself. A
        // batch at z 5 puts it at z 50, in front of the enemies.
        m_gameMap->addChild(m_iceOverlay, m_batchNode->getZOrder() * kIceOverlayZFactor);
    }
    playAnimation();
    addLifeBar();
    const int type = m_enemyDATA.type;
    // Any type that is neither boss nor gold is tagged as a normal enemy.
    m_userInfo.kind = type == ENEMY_TYPE_BOSS ? USERINFO_ENEMY_BOSS
                      : type == ENEMY_TYPE_GOLD ? USERINFO_ENEMY_GOLD
                                                : USERINFO_ENEMY_NORMAL;
    makeBody();
    // Hidden until the wave loader activates it.
    for (eng::Sprite* sprite : {m_mySprite, m_bloodBg, m_bloodFg})
        if (sprite) sprite->setOpacity(0);
}

std::string Enemy::getImageNameById(int id) {
    // The hurt names come from the shelled look even for a bare crab, because the bare look has no
    // hurt animation and flyOff would then not spin it. The returned frame is still the bare one.
    const Look look = lookOf(id, true);
    m_hurtAnimName = look.hurtAnimation;
    m_hurtFrameName = look.hurtFrame;
    return lookOf(id, false).frame;
}

bool Enemy::makeSprite() {
    const int id = m_enemyDATA.id;
    // A boss keeps its full id because lookOf knows bosses by their range: 50 reduced to 2 would
    // get the ordinary look of kind 2. Ordinary ids are reduced, so 28 and 4 look the same.
    const std::string frame = getImageNameById(isBossId(id) ? id : kindOf(id));
    if (frame.empty()) return false;
    // Only a crab of kind 4 with an extra image in its data starts in that image; other kinds
    // ignore the field.
    m_isHaveEtra = !isBossId(id) && kindOf(id) == kShellKind && !m_extraImage.empty();
    setMySprite(eng::Sprite::createWithSpriteFrameName(m_isHaveEtra ? m_extraImage : frame));
    return m_mySprite != nullptr;
}

// Both bars are children of the sprite, so they move, hide and disappear with it. That is why
// dropSprite clears their pointers.
void Enemy::addLifeBar() {
    const eng::Size size = m_mySprite->getContentSize();
    m_bloodBg = eng::Sprite::createWithSpriteFrameName("blood_bg.png");
    m_bloodFg = eng::Sprite::createWithSpriteFrameName("blood_forground.png");
    if (!m_bloodBg || !m_bloodFg) return;
    m_bloodBg->setAnchorPoint(eng::Point(0.5f, 0));
    m_bloodBg->setPosition(size.width / 2, size.height);
    m_mySprite->addChild(m_bloodBg, kBloodBgZ, kBloodBgTag);
    const eng::Rect back = m_bloodBg->getBoundingBox();
    // Anchored at its left edge, the bar shrinks towards the left when showBlowLogic scales it. A
    // centred anchor would make it shrink from both ends.
    m_bloodFg->setAnchorPoint(eng::Point(0, 0.5f));
    m_bloodFg->setPosition(back.minX() + 5, back.midY());
    m_mySprite->addChild(m_bloodFg, kBloodFgZ, kBloodFgTag);
}

void Enemy::makeBody() {
    m_body = createStaticBody(*m_world, m_position);
    if (!m_body) return;
    // A sprite smaller than the 20-point margin still gets a small box rather than none.
    const eng::Size size = m_mySprite->getContentSize();
    // SetAsBox takes half extents: a sprite of 100 by 80 points gives 40 by 30, a margin of 10 on
    // each side. A 15-point side would give -2.5 and is raised to 1.
    const float halfWidth = std::max(1.0f, (size.width - 20) / 2);
    const float halfHeight = std::max(1.0f, (size.height - 20) / 2);
    b2PolygonShape box;
    box.SetAsBox(physics::toMetres(halfWidth), physics::toMetres(halfHeight));
    addSolidFixture(*m_body, box, {0.2f, 1.0f, 1.0f});
}

void Enemy::runForever(const std::string& animation, bool restoreFrame) {
    eng::Animate* animate = animateNamed(animation);
    if (!animate) return;
    animate->getAnimation()->setRestoreOriginalFrame(restoreFrame);
    m_mySprite->runAction(eng::RepeatForever::create(animate));
}

// Stopping the old actions first keeps loops from piling up. The choice goes by type for gold
// enemies, then by look, including whether the crab still has its shell. Kinds without a walk
// animation (0 and 7 to 11) pulse in size instead.
void Enemy::playAnimation() {
    if (!m_mySprite) return;
    m_mySprite->stopAllActions();
    if (m_enemyDATA.type == ENEMY_TYPE_GOLD) {
        runForever("enemy_gold_anim", false);
        return;
    }
    const Look look = lookOf(m_enemyDATA.id, m_isHaveEtra && m_isShelled);
    if (look.walkAnimation.empty()) {
        ActionKit::sharedActionKit()->scaleRepeatForeverAction(m_mySprite, kPulseBig, kPulseSmall, kPulseSeconds);
        return;
    }
    runForever(look.walkAnimation, false);
}

// The enemy starts walking at once while its sprite is still invisible; the start effect plays and
// then fades it in. The first enemy of a wave also starts the countdown, which reachEnd stops
// again.
void Enemy::activie(float /*dt*/) {
    m_isMoving = true;
    m_mySprite->setOpacity(255);
    if (m_isFirstOfWave) post(msg::time_count_down, eng::String::create("start"));
    m_mySprite->setOpacity(0);
    showStartEffect();
    schedule(&Enemy::change_can_shoot_logic, kPollInterval);
    startSkillPolls();
}

// Each skill is one poll per second that rolls its own dice, and only the poll of this enemy's
// skill is scheduled.
void Enemy::startSkillPolls() {
    switch (m_enemyDATA.skill) {
        case ENEMY_SKILL_DASH:
            // The first chapter teaches the plain walk: its bulls never dash.
            if (!m_canShoot && profileInt(ProfileKeys::kGameNumber) != 5 && profileInt(ProfileKeys::kSceneNumber) != 1)
                schedule(&Enemy::enemy_speed_up, kSkillInterval);
            break;
        case ENEMY_SKILL_BURROW:
            schedule(&Enemy::enemy_under_ground, kSkillInterval);
            break;
        case ENEMY_SKILL_SHOOT:
            schedule(&Enemy::enemy_shoot_bullets, kSkillInterval);
            break;
        default:
            break;
    }
}

void Enemy::showStartEffect() {
    eng::Sprite* effect = eng::Sprite::createWithSpriteFrameName("enemy_move_anim01.png");
    // Without the effect's frame the fade-in is started directly; otherwise the enemy would walk
    // on unseen.
    if (!effect) {
        showstart_skill();
        return;
    }
    const eng::Size size = m_mySprite->getContentSize();
    effect->setPosition(size.width / 2, size.height);
    effect->setOpacity(0);
    m_mySprite->addChild(effect);
    // The removal stops the effect's own actions, so the fade-in is started first.
    effect->runAction(sequenceOf({eng::FadeIn::create(0.01f), animateNamed("start_enemy_effect"),
                                  eng::CallFunc::create([this] { showstart_skill(); }), eng::RemoveSelf::create()}));
}

void Enemy::showstart_skill() {
    // The dash, burrow and shot polls all wait for full opacity, so no skill starts until this
    // fade has finished.
    if (m_mySprite) m_mySprite->runAction(eng::FadeIn::create(0.2f));
}

void Enemy::change_can_shoot_logic(float /*dt*/) {
    const eng::Rect mine = m_mySprite->getBoundingBox();
    const std::size_t stars = m_starNodes ? m_starNodes->count() : 0;
    // A map without stars has nothing to shelter behind: the enemy is hittable at once.
    bool clear = stars == 0;
    for (std::size_t i = 0; i < stars && !clear; ++i) {
        const StarNode* star = m_starNodes->objectAtIndexAs<StarNode>(i);
        clear = star && star->getSprite() && !star->getSprite()->getBoundingBox().intersectsRect(mine);
    }
    if (!clear) return;
    m_canShoot = true;
    // The poll ends itself once the enemy is hittable, so later contact with a star does not
    // shelter it again.
    unschedule(&Enemy::change_can_shoot_logic);
}

void Enemy::update(float /*dt*/) {
    if (!m_isMoving || !m_mySprite) return;
    // A lower sprite is drawn in front: y 300 gives z 99700, y 500 gives z 99500.
    m_mySprite->setZOrder(static_cast<int>(kDepthBase - m_mySprite->getPositionY()));
    // No frame time is passed on, so speed is a distance per frame, not per second.
    logic();
}

// Arrival is a test of two circles, not of equal points, since a step seldom ends exactly on the
// waypoint.
bool Enemy::arrivedAt(const Waypoint& waypoint) const {
    return Tools4GameControl::sharedTools4GameControl()->collistionWithCircle(m_position, kArrivalRadius,
                                                                               waypoint.getMyPoint(), kArrivalRadius);
}

// The order matters. Arrival is checked before the stops, so a stunned or wire-held enemy standing
// on a waypoint still takes its next target or reaches the end. Doors come before the step, so an
// enemy that enters one doesn't also move in that frame.
void Enemy::logic() {
    if (!m_destination) {
        eng::logOnce("destination null");
        return;
    }
    if (arrivedAt(*m_destination)) {
        Waypoint* next = m_destination->getNextWayPoint();
        if (!next) {
            reachEnd();
            // Nothing may follow reachEnd here: it can lead through destory to dropSprite, and the
            // code below uses the sprite.
            return;
        }
        m_destination = next;
    }
    if (m_isStunned || m_isFrozen || m_isWireStopped) return;
    if (enterDoorIfNear()) return;
    walkToward(m_destination->getMyPoint(), stepLength());
}

void Enemy::reachEnd() {
    // Set before destory, which reads it: an enemy at the end always dies in place and pays no
    // gold.
    m_isReachEnd = true;
    if (m_isFirstOfWave) post(msg::time_count_down, eng::String::create("stop"));
    hurtVorn();
    if (queueBody()) destory();
}

void Enemy::hurtVorn() {
    int hurt = 0;
    // A normal enemy costs its table attack, while a boss costs a flat 3 whatever its table says.
    if (m_enemyDATA.type == ENEMY_TYPE_NORMAL) hurt = m_enemyDATA.attack;
    else if (m_enemyDATA.type == ENEMY_TYPE_BOSS) hurt = kBossHurt;
    else return;  // a gold enemy only runs away with its gold
    eng::Dictionary* message = eng::Dictionary::create();
    message->setString(std::to_string(hurt), "hurt");
    post(msg::vorn_hurt, message);
}

// Starts a chain of two displays: the sprite hides, the first display's end moves it to the exit,
// and the second's end shows it and lets it walk. The destination stays the same, so the enemy
// goes on to the same waypoint from the exit. An exit door that leads on itself would take it in
// again.
bool Enemy::enterDoorIfNear() {
    if (!m_doors) return false;
    const eng::Point centre = centreOf(m_mySprite->getBoundingBox());
    for (std::size_t i = 0; i < m_doors->count(); ++i) {
        const Door* door = m_doors->objectAtIndexAs<Door>(i);
        // A door that leads nowhere is an exit only.
        if (!door || door->getNextName() == "null" || !door->getNextDoor()) continue;
        if (distance(centre, centreOf(door->getBox())) > kDoorReach) continue;
        // Stops update for the whole passage; showDoorAppearCallback sets both flags again.
        m_isMoving = false;
        m_canShoot = false;
        m_doorExitPoint = centreOf(door->getNextDoor()->getBox());
        showDoorDisappearAnim();
        return true;
    }
    return false;
}

// A dash lasts one long step: the first call multiplies the speed by kDashStepFactor, and the next
// one ends the dash, restarts the walk animation and returns the plain speed. Because it changes
// this state, it must be called just once per step.
float Enemy::stepLength() {
    float step = m_speed;
    if (m_isDashing) {
        if (!m_isDashStepDone) {
            m_isDashStepDone = true;
            step = m_speed * kDashStepFactor;
        } else {
            m_isDashing = false;
            playAnimation();
        }
    }
    // A halted enemy still runs through logic and can turn or enter a door; only its step is zero,
    // whatever m_speed holds.
    return m_isHalted ? 0 : step;
}

// Moves by a unit vector times the step: from (0, 0) to (30, 40) the direction is (0.6, 0.8), and
// a step of 2 ends at (1.2, 1.6). On the target itself the direction is zero, which avoids a
// division by zero. The step is not cut at the target, so a long one can pass it.
void Enemy::walkToward(eng::Point target, float step) {
    const eng::Point offset = target - m_position;
    const float length = std::hypot(offset.x, offset.y);
    m_direction = length > 0 ? eng::Point(offset.x / length, offset.y / length) : eng::Point(0, 0);
    // The angle in radians goes to the setter as degrees: the sprite only leans a little
    // towards its road, which is the walk's look.
    m_mySprite->setRotation(std::atan2(m_direction.x, -m_direction.y));
    m_mySprite->setFlipX(target.x < m_mySprite->getPositionX());
    m_position = m_position + m_direction * step;
    m_mySprite->setPosition(m_position);
    if (m_iceOverlay) m_iceOverlay->setPosition(m_position);
}

void Enemy::playOnMap(const std::string& frame, const std::string& animation, eng::Point point, int z,
                      std::function<void()> then) {
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(frame);
    // A missing frame still runs the call-back, at once. The door passage and the death both
    // depend on it to go on.
    if (!sprite) {
        if (then) then();
        return;
    }
    sprite->setPosition(point);
    m_gameMap->addChild(sprite, z);
    // The display lives on the map and may outlast the enemy's own node (a flight that starts
    // below the floor ends at once): it keeps the enemy alive until its call-back has run.
    eng::CallFunc* call = nullptr;
    if (then) call = eng::CallFunc::create([keep = eng::RefPtr<Enemy>(this), then = std::move(then)] { then(); });
    // The call-back stands before the removal, as the removal would stop the rest of the sequence.
    // A missing animation is skipped and the other steps still run.
    sprite->runAction(sequenceOf({animateNamed(animation), call, eng::RemoveSelf::create()}));
}

void Enemy::showDoorDisappearAnim() {
    m_mySprite->setOpacity(0);
    playOnMap("door_anim01.png", "door_disappear_anim", m_mySprite->getPosition(), m_mySprite->getZOrder() + 1,
              [this] { showDoorDisappearAnimCallback(); });
}

// A door's displays outlive nothing: an enemy that lost its sprite meanwhile stays where it is.
void Enemy::showDoorDisappearAnimCallback() {
    // The enemy can be killed while the door display plays, and its sprite is then gone.
    if (!m_mySprite) return;
    m_position = m_doorExitPoint;
    m_mySprite->setPosition(m_position);
    if (m_iceOverlay) m_iceOverlay->setPosition(m_position);
    playOnMap("door_anim03.png", "door_appear_anim", m_position, m_mySprite->getZOrder() + 1,
              [this] { showDoorAppearCallback(); });
}

void Enemy::showDoorAppearCallback() {
    if (!m_mySprite) return;
    m_mySprite->setOpacity(255);
    m_isMoving = true;
    m_canShoot = true;
}

void Enemy::change_enemy_zorder_schedule(float /*dt*/) {
    if (!m_mySprite) return;
    // Reordering the batch moves it among the map's children, never among the obstacles.
    const std::vector<const eng::Node*>& obstacles = MapObstacles::of(*m_gameMap);
    if (obstacles.empty()) return;
    const eng::Rect mine = m_mySprite->getBoundingBox();
    for (const eng::Node* child : obstacles) {
        const eng::Rect obstacle = child->getBoundingBox();
        if (!obstacle.intersectsRect(mine)) continue;
        // An enemy whose lower edge is above the obstacle's stands behind it. For an obstacle at z
        // 5 with its lower edge at 200, an enemy at 240 puts the batch at z 4 and one at 180 at z
        // 6. The whole batch moves, and the last overlapping obstacle decides.
        const int z = mine.minY() >= obstacle.minY() ? child->getZOrder() - 1 : child->getZOrder() + 1;
        m_gameMap->reorderChild(m_batchNode, z);
    }
}

void Enemy::showBlowLogic(float /*dt*/) {
    if (!m_bloodFg) return;
    // Health 30 of 120 gives 0.25; the casts keep the integer division from giving 0. A zero
    // maximum or health below zero gives an empty bar, not a mirrored one.
    const float ratio = m_maxBlood > 0 ? static_cast<float>(m_currentBlood) / static_cast<float>(m_maxBlood) : 0;
    m_bloodFg->setScaleX(ratio > 0 ? ratio : 0);
}

// Rolls once a second; with an even fraction from 0 up to 1, six of the nine values let the dash
// go ahead. It only sets the flags and shows the effect, and the long step itself is taken by
// stepLength on the next walking frame.
void Enemy::enemy_speed_up(float /*dt*/) {
    const int roll = static_cast<int>(eng::random::fraction() * 9);
    if (roll > 5 || m_isDashing || m_mySprite->getOpacity() != 255 || !m_isMoving) return;
    const eng::Point target = m_destination->getMyPoint();
    // Keeps a dash from running far past the waypoint. Both sides are cut to whole points first,
    // so a distance of 40.7 against a needed 40.2 counts as 0 and is refused.
    if (static_cast<int>(distance(m_mySprite->getPosition(), target)) - static_cast<int>(m_speed * kDashRoomFactor) <= 0) {
        m_isDashing = false;
        return;
    }
    m_isDashing = true;
    m_isDashStepDone = false;
    // The walk loop stops here and is started again by stepLength when the dash ends.
    m_mySprite->stopAllActions();
    eng::Sprite* effect = eng::Sprite::createWithSpriteFrameName("walk_jingniu03.png");
    if (!effect) return;
    m_mySprite->addChild(effect, kOnTopZ, kDashEffectTag);

    const eng::Size size = m_mySprite->getContentSize();
    // Minus the signed angle from straight down to the walk, in degrees.
    const float angle = -std::atan2(m_direction.x, -m_direction.y) * kDegreesPerRadian;
    std::string animation;
    if (std::fabs(std::fabs(angle) - 90) < 5) {
        // The effect trails behind: walking right gives -90 and puts it at the left edge, walking
        // left gives 90 and puts it at the right edge. The sideways animation is used within 5
        // degrees of level.
        effect->setPosition(angle > 0 ? size.width : 0, size.height / 2);
        animation = "jinniu_chongciH";
    } else {
        // Walking straight down gives 0 and puts the effect at the top edge, behind the enemy;
        // close to straight up, beyond 145 degrees, it sits at mid height.
        effect->setPosition(size.width / 2, std::fabs(angle) > 145 ? size.height / 2 : size.height);
        animation = "jinniu_chongciS";
    }
    if (m_isReachEnd) return;
    effect->runAction(sequenceOf({animateNamed(animation), eng::CallFuncN::create([this](eng::Node* node) { killNode(node); })}));
}

void Enemy::killNode(eng::Node* node) {
    m_isDashStepDone = false;
    if (node) node->removeFromParentAndCleanup(true);
}

// Two of the nine rolls, 0 and 1, send the enemy down. It then neither moves nor can be hurt until
// movment_recovery_schedule undoes all three flags after m_storageTime.
void Enemy::enemy_under_ground(float /*dt*/) {
    const int roll = static_cast<int>(eng::random::fraction() * 9);
    if (roll > 1 || m_isUnderGround || m_mySprite->getOpacity() != 255) return;
    m_isUnderGround = true;
    m_isMoving = false;
    m_canBeHurt = false;
    m_mySprite->stopAllActions();
    // Set before the loop starts, because that loop is told to restore the original frame.
    m_mySprite->setDisplayFrame(eng::SpriteFrameCache::shared().spriteFrameByName("hide_chuNv0.png"));
    runForever("e2_hide_chuNv", true);
    scheduleOnce(&Enemy::movment_recovery_schedule, m_storageTime);
}

void Enemy::enemy_shoot_bullets(float /*dt*/) {
    const int chance = eng::PropertyList::readDictionary(kTuningFile)->intForKey("rate_shoot0");
    const int roll = static_cast<int>(eng::random::fraction() * 100);
    // The rate is a percentage: 30 lets the rolls 0 to 29 fire, and 0 never fires.
    if (roll < 0 || roll >= chance) return;
    // A lesson's halt holds the fire too: the player may not shoot meanwhile.
    if (m_isShooting || m_isHalted || !m_mySprite || m_mySprite->getOpacity() != 255) return;
    Gear4Vorn* vorn = m_worldLayer ? m_worldLayer->getVorn() : nullptr;
    if (!vorn || !vorn->getBindSprite()) return;
    m_isShooting = true;
    m_isMoving = false;
    // The aim is the position of the slingshot's sprite at this moment; standing still until the
    // recovery call makes the pause after the shot.
    EnemyBullet::fire(m_worldLayer, m_mySprite->getPosition(), vorn->getBindSprite()->getPosition());
    scheduleOnce(&Enemy::enemy_shoot_bullets_recovery_schedule, kShotPauseSeconds);
}

void Enemy::enemy_shoot_bullets_recovery_schedule(float /*dt*/) {
    m_isShooting = false;
    m_isMoving = true;
}

void Enemy::movment_recovery_schedule(float /*dt*/) {
    m_isUnderGround = false;
    m_isMoving = true;
    m_canBeHurt = true;
    // Put back by hand, since a kind that only pulses has no walk animation to replace the burrow
    // frame.
    m_mySprite->setDisplayFrame(eng::SpriteFrameCache::shared().spriteFrameByName(lookOf(m_enemyDATA.id, m_isHaveEtra && m_isShelled).frame));
    playAnimation();
}

void Enemy::halt() {
    m_speed = 0;
    m_isHalted = true;
}

void Enemy::resetEnemy() {
    m_isHalted = false;
    // Goes back to the table speed, so any other change made to m_speed is lost as well.
    m_speed = m_baseSpeed;
}

void Enemy::removeFromContainer() {
    if (!m_enemyArray) {
        eng::logOnce("敌人的CCarray 为 空");
        return;
    }
    m_enemyArray->removeObject(this);
}

// Settles the death in a fixed order: undo a freeze, pick the way to die, leave the container,
// tell the world, stop the polls. Rolls 0 to 4 of nine die in place, as do an enemy at the end of
// the road, one without a sprite and id 99; the rest fly off.
void Enemy::destory() {
    if (isRunning()) {
        // A frozen enemy has its scheduler paused, and without this its death flight would never
        // move.
        resumeSchedulerAndActions();
        if (m_mySprite) m_mySprite->resumeSchedulerAndActions();
        if (m_iceOverlay) m_iceOverlay->setVisible(false);
    }
    GameDirector::sharedDirector()->getSoundConfig()->play_effect(EFFECT_ENEMY_DEAD1);
    const int roll = static_cast<int>(eng::random::fraction() * 9);
    if (m_enemyDATA.id == kDiesInPlaceId || roll < 5 || m_isReachEnd || !m_mySprite) dieInPlace();
    else flyOff();
    removeFromContainer();
    if (m_worldLayer) m_worldLayer->enemyKilled();
    stopPolls();
}

// enemy_fly is left out on purpose: startDeathFlight has just scheduled it and it must go on. The
// others must stop in the same call, because several of them use m_mySprite without a test and
// dieInPlace has already dropped it.
void Enemy::stopPolls() {
    unscheduleUpdate();
    for (auto poll : {&Enemy::enemy_speed_up, &Enemy::showBlowLogic, &Enemy::change_enemy_zorder_schedule,
                      &Enemy::chixushanghai_schedule, &Enemy::enemy_under_ground, &Enemy::change_can_shoot_logic,
                      &Enemy::movment_recovery_schedule, &Enemy::attack_ware, &Enemy::enemy_shoot_bullets,
                      &Enemy::enemy_shoot_bullets_recovery_schedule}) {
        if (isScheduled(poll)) unschedule(poll);
    }
}

void Enemy::dieInPlace() {
    if (m_mySprite) {
        // Saved before the sprite goes, because both the death display and showGold need the place
        // afterwards.
        m_deathPosition = m_mySprite->getPosition();
        dropSprite();
    }
    const bool paysGold = !m_isReachEnd;
    playOnMap("enemy_dead_01.png", "enemy_dead_anim", m_deathPosition, kOnTopZ, [this, paysGold] {
        if (paysGold) showGold();
        destory_callback();
    });
}

void Enemy::dropSprite() {
    m_mySprite->removeFromParentAndCleanup(true);
    setMySprite(nullptr);
    m_bloodBg = m_bloodFg = nullptr;  // they went with it
}

void Enemy::flyOff() {
    // The walk loop is stopped so that it can't overwrite the hurt frame set below. The spin makes
    // 20 degrees in 0.05 seconds, which is 400 degrees a second.
    if (!m_hurtAnimName.empty()) {
        m_mySprite->stopAllActions();
        m_mySprite->runAction(eng::RepeatForever::create(eng::RotateBy::create(0.05f, 20)));
    }
    if (!m_hurtFrameName.empty())
        m_mySprite->setDisplayFrame(eng::SpriteFrameCache::shared().spriteFrameByName(m_hurtFrameName));
    startDeathFlight();
}

void Enemy::startDeathFlight() {
    m_deathRoll = static_cast<int>(eng::random::fraction() * 100);
    static const eng::Point kVelocities[] = {{10, 10}, {10, -10}, {-10, 10}, {-10, -10}};
    // The remainder picks one of four diagonals: a roll of 57 gives 1 and so (10, -10), in points
    // per call of enemy_fly.
    m_flyVelocity = kVelocities[m_deathRoll % 4];
    schedule(&Enemy::enemy_fly);
    m_deathPosition = m_mySprite->getPosition();
    // Gold is paid here at the start of the flight; the node itself is removed by enemy_fly when
    // the flight ends.
    playOnMap("enemy_dead_01.png", "enemy_dead_anim", m_deathPosition, kOnTopZ, [this] { showGold(); });
}

// Moves the flying sprite one step per call and ends the flight once it is outside the map or
// below the floor. The map's size comes in tiles, so 30 tiles of 32 points make a width of 960.
void Enemy::enemy_fly(float /*dt*/) {
    if (!m_mySprite) return;
    const eng::Size tiles = m_gameMap->getMapSize();
    const eng::Size tile = m_gameMap->getTileSize();
    const float width = tiles.width * tile.width;
    const float height = tiles.height * tile.height;
    const eng::Point at = m_mySprite->getPosition();
    if (at.x < 0 || at.x > width || at.y < kFlightFloor || at.y > height) {
        unschedule(&Enemy::enemy_fly);
        dropSprite();
        destory_callback();
        return;
    }
    eng::Point next = at + m_flyVelocity;
    // Turns the flight before the edge, with a margin of a third of the sprite: at x 25 with a
    // width of 60, a velocity of -10 would reach 15, below the margin of 20, so it becomes 10 and
    // the next x is 35. When the count equals kMaxBounces the sprite flies on outside, where the
    // test above ends it.
    if (m_bounceCount != kMaxBounces) {
        const eng::Size box = m_mySprite->getBoundingBox().size;
        const auto splash = [&](float rotation, bool flipY) {
            // The tag is looked up on the shared map, so one splash at a time is shown for all
            // flying enemies together.
            if (m_gameMap->getChildByTag(kSplashTag)) return;
            eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName("danzha01.png");
            if (!sprite) return;
            sprite->setRotation(rotation);
            sprite->setFlipY(flipY);
            sprite->setPosition(at);
            m_gameMap->addChild(sprite, m_mySprite->getZOrder(), kSplashTag);
            sprite->runAction(sequenceOf({animateNamed("danzha_anim"), eng::RemoveSelf::create()}));
        };
        if (next.x < box.width / 3 || next.x > width - box.width / 3) {
            splash(next.x < box.width / 3 ? 90 : -90, false);
            m_flyVelocity.x = -m_flyVelocity.x;
            next = at + m_flyVelocity;
            ++m_bounceCount;
        }
        if (next.y < box.height / 3 + kFlightFloor || next.y > height - box.height / 3) {
            splash(0, next.y > height - box.height / 3);
            m_flyVelocity.y = -m_flyVelocity.y;
            next = at + m_flyVelocity;
            ++m_bounceCount;
        }
    }
    m_mySprite->setPosition(next);
}

// Only gold enemies of the table drop gold; a stone's kind scales the amount by the enemies it
// went through.
void Enemy::showGold() {
    if (m_enemyDATA.lootId != kGoldLoot) return;
    const std::string& effect = m_bulletUserInfo.bulletInfo.bufeffect;
    // Feeds the killing stone's effect through the same handler as the broadcast, which replaces
    // the type last announced: normal is 0, chuantou is 1 and anything else is 2.
    changeType(eng::String::create(effect == "normal" ? "0" : effect == "chuantou" ? "1" : "2"));
    // Ten hits make one whole factor and fewer never reduce the amount. With 25 hits and a loot of
    // 10, type 1 pays 25, type 2 pays 37 (37.5 cut down) and type 0 stays at 10.
    const float many = std::max(1.0f, static_cast<float>(m_attackNum) / 10);
    int amount = m_enemyDATA.lootCount;
    if (m_bulletType == 1) amount = static_cast<int>(static_cast<float>(m_enemyDATA.lootCount) * many);
    else if (m_bulletType == 2) amount = static_cast<int>(static_cast<float>(m_enemyDATA.lootCount) * many * 1.5f);
    if (RewardEffects* effects = GameDirector::sharedDirector()->getEffects())
        effects->showGoldEffectByFont(m_gameMap, m_deathPosition, amount, 1);
}

void Enemy::destory_callback() { removeFromParentAndCleanup(true); }

void Enemy::changeNum(eng::Ref* object) {
    // Null or an object that is not a String fails the cast and leaves the old value.
    if (const auto* text = dynamic_cast<eng::String*>(object)) m_attackNum = text->intValue();
}

void Enemy::changeType(eng::Ref* object) {
    if (const auto* text = dynamic_cast<eng::String*>(object)) m_bulletType = text->intValue();
}

// Holds the enemy at a wire. Only an attacker with a wire gets the poll that frees it later; a
// call without either just leaves it held.
void Enemy::stop_running(Gear4ElectrifiedWire* wire, bool attack) {
    m_isMoving = false;
    m_isWireStopped = true;
    if (!attack || !wire) return;
    m_wire = wire;
    schedule(&Enemy::attack_ware, 1.0f);
}

// Hits the wire once a second, the first time one second after the stop. When the wire is dead or
// gone it lets the enemy walk again and ends itself.
void Enemy::attack_ware(float /*dt*/) {
    if (m_wire && !m_wire->isWireDead()) {
        m_wire->hurt();
        return;
    }
    m_isWireStopped = false;
    m_isMoving = true;
    m_wire = nullptr;
    unschedule(&Enemy::attack_ware);
}

// The node and the sprite are paused separately, since the walk and polls run on one and the
// animation on the other. Pausing the node also holds timed recoveries, so a burrowed enemy stays
// down for the length of the freeze.
void Enemy::freezeByItem(bool frozen) {
    m_isFrozen = frozen;
    if (frozen) {
        pauseSchedulerAndActions();
        if (m_mySprite) m_mySprite->pauseSchedulerAndActions();
    } else {
        resumeSchedulerAndActions();
        if (m_mySprite) m_mySprite->resumeSchedulerAndActions();
    }
    if (m_iceOverlay) m_iceOverlay->setVisible(frozen);
}
