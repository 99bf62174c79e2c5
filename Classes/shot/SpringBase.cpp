/*
 * Runs the slingshot from touch to reload. Touch moves place the pad and the front sprite of the
 * queue within a pull limit and an angle fan, and refresh the aiming dots or the throw marker; a
 * full pull starts the hold timer that charges the current stone. A release pushes or throws that
 * stone, then a chain of actions and timers returns the pad, plays a puff and moves the queue up.
 * m_isLoaded stays false through that chain, so no touch is taken meanwhile. The queue holds
 * pictures only, while m_currentStone is the stone that flies.
 */
#include "Classes/shot/SpringBase.h"

#include <algorithm>
#include <cmath>

#include "Classes/data/Bullet.h"
#include "Classes/data/BulletSkillNames.h"
#include "Classes/shell/AnimationEngine.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameInfoManager.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/MessageNames.h"
#include "Classes/shell/ProfileKeys.h"
#include "Classes/shell/SoundConfig.h"
#include "Classes/shot/AnimPointSprite.h"
#include "Classes/shot/PullingCircle.h"
#include "Classes/shot/Stone.h"
#include "Classes/world/MapObject.h"
#include "Classes/world/PhysicsUnits.h"
#include "engine/actions/Animate.h"
#include "engine/actions/BezierTo.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBounceOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/core/Renderer.h"
#include "engine/events/NotificationCenter.h"
#include "engine/events/Touch.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/tmx/TMXObjectGroup.h"
#include "engine/tmx/TMXTiledMap.h"

namespace {

constexpr char kBaseImage[] = "spring_shoot/spring_base.png";
constexpr char kPadImage[] = "spring_shoot/spring_shotter.png";
constexpr char kDotImage[] = "spring_shoot/shot_point_img.png";
constexpr char kTargetMarkerImage[] = "zhuxing.png";
constexpr int kDotBatchCapacity = 29;
constexpr int kDotZ = 3;

// Counted from the moment of the charge. It is longer than the ring's 0.4 s contraction, so the
// ring has closed before the anger animation appears.
constexpr float kAngerDelay = 0.5f;
constexpr int kRingZ = 10;
constexpr int kAngerZ = 1;
constexpr float kFirstDotFade = 0.1f;
// Added for each dot that is not yet showing: a fresh line of 15 dots gets 0.1, 0.3, 0.5 and so on
// up to 2.9.
constexpr float kDotFadeStep = 0.2f;

constexpr float kReturnSeconds = 0.1f;
constexpr float kUprightSeconds = 0.2f;
constexpr float kHopSeconds = 0.3f;
constexpr float kChildrenLinger = 0.3f;
constexpr float kFadeInSeconds = 0.01f;
constexpr float kSwitchDelay = 0.001f;
constexpr float kLessonFollowUp = 5.0f;
constexpr int kSwitchPuffZ = 999999999;
constexpr int kReloadPuffZ = 99999999;
const eng::Point kHopLift(-50, 50);

// The queue beside the pad: each stone one picture width, a gap and a margin further left.
constexpr float kQueueGap = 10;
constexpr float kQueueMargin = 20;
// Equals kQueueGap + kQueueMargin, so a stone appended during a reload keeps the spacing of the
// first queue. Change the three together.
constexpr float kNewStoneGap = 30;

// The bands leave the frame's arms 70 points in from the base's sides, 28 points above its centre.
constexpr float kBandInset = 70;
constexpr float kBandLift = 28;
constexpr float kBandWidth = 7;
constexpr eng::Color4B kBandColour{0, 0, 0, 255};

// A thrown stone reaches at most this far below the map's top edge.
constexpr float kThrowTopMargin = 100;
constexpr int kTopStoneLevel = 15;

const char* const kOneBlank = " ";

int profileInt(const ProfileKeys::IntKey& key) {
    return GameDirector::sharedDirector()->getProfileConfig()->getIntByTag(key);
}

// A slot the upgrade screens never wrote is at level 1, as they write it.
int slotLevel(int slot) {
    const int stored = GameDirector::sharedDirector()->getProfileConfig()->getIntByTag(ProfileKeys::kStoneLevel.name(slot));
    return stored == 0 ? ProfileKeys::kStoneLevel.defaultValue : stored;
}

void post(const char* name, const std::string& text) {
    eng::NotificationCenter::shared().postNotification(name, eng::String::create(text));
}

void playSound(EFFECT_TAG tag) { GameDirector::sharedDirector()->getSoundConfig()->play_effect(tag); }

// These skills are thrown at a marked point by throwStone; the others are pushed along the dotted
// line by pushStone. A skill added here also needs a case in throwStone.
bool isThrownSkill(int skill) {
    return skill == BULLET_SKILL_FANWEI || skill == BULLET_SKILL_JINBI || skill == BULLET_SKILL_FANWEI_CHIXU ||
           skill == BULLET_SKILL_TOUSHE;
}

// Degrees from `from` to `to`, counter-clockwise positive; 0 for a zero vector.
float signedAngleDegrees(eng::Point from, eng::Point to) {
    // Cross and dot carry the same factor, the product of the two lengths, so atan2 gives the
    // angle without normalising either vector.
    const float cross = from.x * to.y - from.y * to.x;
    const float dot = from.x * to.x + from.y * to.y;
    return std::atan2(cross, dot) * physics::kDegreesPerRadian;
}

eng::Point unit(eng::Point vector) {
    // A zero vector stays zero instead of dividing by zero, which puts the aiming dots on the base
    // when there is no pull.
    const float length = vector.length();
    return length > 0 ? eng::Point(vector.x / length, vector.y / length) : eng::Point();
}

eng::Point centreOf(const eng::Rect& box) { return eng::Point(box.midX(), box.midY()); }

void repeatForever(eng::Node* node, const std::string& animation) {
    if (animation.empty()) return;
    if (eng::Animate* animate = AnimationEngine::sharedEngine()->getAnimateByName(animation))
        node->runAction(eng::RepeatForever::create(animate));
}

}  // namespace

const eng::Point SpringBase::kLoadedOffset(0, -8);

SpringBase* SpringBase::createWithImageName(eng::TMXTiledMap* map, PhysicsWorld* world, b2Body* groundBody,
                                            GameWorldLayer* layer) {
    auto* slingshot = new SpringBase();
    if (!slingshot->initWithImageName(map, world, groundBody, layer)) {
        // The creator holds the only reference here, so this destroys the object, and its
        // destructor takes back the observers that the constructor added.
        slingshot->release();
        return nullptr;
    }
    slingshot->autorelease();
    return slingshot;
}

SpringBase::SpringBase()
    : m_bullet(std::make_unique<Bullet>()),
      m_chapter(profileInt(ProfileKeys::kSceneNumber)),
      m_level(profileInt(ProfileKeys::kGameNumber)),
      m_reloadInterval(GameInfoManager::getInstance()->getValueByName(GAME_INFO_BULLET_INTERVAL)) {
    // The ordinary stone comes at the level the upgrade screen raised it to, from the first shot.
    setBulletOfSlot(0);
    // The handlers capture a bare this, so each name observed here or in initWithImageName must
    // also stand in the destructor's list; a handler left behind would write into a dead object.
    eng::NotificationCenter& center = eng::NotificationCenter::shared();
    center.addObserver(this, [this](eng::Ref*) { m_canTouch = false; }, msg::notouch);
    center.addObserver(this, [this](eng::Ref*) { m_canTouch = true; }, msg::cantouch);
}

SpringBase::~SpringBase() {
    eng::NotificationCenter& center = eng::NotificationCenter::shared();
    for (const char* name : {msg::notouch, msg::cantouch, msg::shiyong_stone}) center.removeObserver(this, name);
}

bool SpringBase::initWithImageName(eng::TMXTiledMap* map, PhysicsWorld* world, b2Body* groundBody,
                                   GameWorldLayer* layer) {
    if (!map || !world || !eng::Node::init()) return false;
    m_gameWorldLayer = layer;
    m_gameMap = map;
    m_world = world;
    m_groundBody = groundBody;
    m_isBulletChanged = false;

    eng::TMXObjectGroup* player = map->objectGroupNamed("player");
    eng::Dictionary* role = player ? player->objectNamed("role") : nullptr;
    // Checked before any sprite is added, so a map without the role object is left as it was.
    if (!role) {
        eng::reportMissingAsset("map object", map->getFileName() + ": \"role\" in group \"player\", so there is no slingshot");
        return false;
    }
    m_baseSprite = eng::Sprite::create(kBaseImage);
    m_baseSprite->setPosition(MapObject(*role, map->getFileName()).centre());
    // The level maps draw no slingshot frame of their own, so the base's picture stands in for it.
    map->addChild(m_baseSprite, kBaseZ);
    m_shotterSprite = eng::Sprite::create(kPadImage);
    m_shotterSprite->setPosition(m_baseSprite->getPosition());
    map->addChild(m_shotterSprite, kBaseZ + 1);

    // The queue and the dots read the pad's position and z-order, so both sprites must be on the
    // map by now. The stone message is observed last because its handler leads to a reload, which
    // needs the pad and the queue.
    init_bullet_sequences();
    initAnimPoint();
    eng::NotificationCenter::shared().addObserver(this, [this](eng::Ref* object) { msg_notify(object); },
                                                  msg::shiyong_stone);
    return true;
}

void SpringBase::setCurrentStone(Stone* stone) { m_currentStone = stone; }

// The leading :: picks the free function; without it the member would call itself without end.
BulletSkill SpringBase::createBulletSkillWithInfo(const BulletInfo& info) { return ::createBulletSkillWithInfo(info); }

eng::Point SpringBase::getBasePoint() const {
    // The sprite's position is in map points, so it goes through the map's transform and follows
    // the map when that scrolls or scales.
    return m_baseSprite->getParent()->convertToWorldSpace(m_baseSprite->getPosition());
}

eng::Point SpringBase::getBasePosition() const { return m_baseSprite->getPosition(); }

eng::Point SpringBase::getPadPosition() const { return m_shotterSprite->getPosition(); }

int SpringBase::getBulletType() const { return m_bullet->type; }

int SpringBase::getBulletLevel() const { return m_bullet->level; }

// The front of the queue is not always on the pad: once a shot has erased the fired sprite, this
// returns the first stone still waiting on the ground. Ask m_isLoaded whether a shot is ready.
eng::Sprite* SpringBase::loadedSprite() const { return m_stoneQueue.empty() ? nullptr : m_stoneQueue.front().get(); }

// --- ammunition and the queue ----------------------------------------------------------------

void SpringBase::getCurrentStoneByInfo() {
    // The skill is worked out on a copy of the bullet info, and it must be set before the stone is
    // created from that record. m_isThrowType is renewed in the same step, so aim and release
    // agree with the new stone. A launched stone is only let go of here, not taken off the map,
    // since it may still be flying.
    GameUserInfo record;
    record.bulletInfo = m_currentBulletInfo;
    record.bulletInfo.skill = createBulletSkillWithInfo(m_currentBulletInfo);
    m_isThrowType = isThrownSkill(record.bulletInfo.skill);
    // A stone that was made ready and never fired leaves with its ammunition.
    if (m_currentStone && !m_currentStone->isLaunched()) m_currentStone->removeFromMap();
    m_currentStone = Stone::createWithMap(m_gameMap, record, getPadPosition(), m_world);
    if (m_currentStone) m_currentStone->setGameWorldLayer(m_gameWorldLayer);
}

void SpringBase::showWaitLook(eng::Sprite* sprite) const {
    // A running animation would go on setting its own frames over waitFrame, so it is stopped
    // first. That stops moves and fades too, so callers must start those after this call.
    sprite->stopAllActions();
    sprite->setDisplayFrame(eng::SpriteFrameCache::shared().spriteFrameByName(m_currentBulletInfo.waitFrame));
    repeatForever(sprite, m_currentBulletInfo.waitAnimation);
}

eng::Sprite* SpringBase::makeQueueSprite() const {
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(m_currentBulletInfo.waitFrame);
    repeatForever(sprite, m_currentBulletInfo.waitAnimation);
    // A queue sprite's position is therefore the middle of its bottom edge. The places in the
    // queue, kLoadedOffset and the launch direction are all measured from that point.
    sprite->setAnchorPoint(eng::Point(0.5f, 0));
    m_shotterSprite->getParent()->addChild(sprite, m_shotterSprite->getZOrder() - 1);
    return sprite;
}

void SpringBase::init_bullet_sequences() {
    m_currentBulletInfo = m_bullet->loadNewBullet();
    getCurrentStoneByInfo();
    const eng::Point pad = getPadPosition();
    for (int i = 0; i < kQueueLength; ++i) {
        eng::Sprite* sprite = makeQueueSprite();
        const eng::Size size = sprite->getContentSize();
        const float place = static_cast<float>(i);
        // With the pad at x 400 and a picture 50 wide, the waiting stones stand at 400 - 10 - 50 -
        // 40 = 300 and 400 - 20 - 100 - 60 = 220, 80 apart. Subtracting the height from the pad's
        // y puts them one picture lower than the pad.
        sprite->setPosition(i == 0 ? pad + kLoadedOffset
                                   : eng::Point(pad.x - kQueueGap * place - place * size.width -
                                                    (place + 1) * kQueueMargin,
                                                pad.y - size.height));
        m_stoneQueue.emplace_back(sprite);
    }
}

eng::Sprite* SpringBase::getNewBulletSprite() {
    eng::Sprite* sprite = makeQueueSprite();
    if (m_stoneQueue.empty()) {
        sprite->setPosition(getPadPosition() + kLoadedOffset);
        return sprite;
    }
    const eng::Sprite& last = *m_stoneQueue.back();
    sprite->setPosition(last.getPositionX() - last.getContentSize().width - kNewStoneGap, last.getPositionY());
    return sprite;
}

void SpringBase::change_bullets_platform() {
    for (const eng::RefPtr<eng::Sprite>& sprite : m_stoneQueue) showWaitLook(sprite.get());
}

void SpringBase::load_bullet_sequences() {
    getCurrentStoneByInfo();
    // After a shot or a switch the front sprite has already been erased and two are left, so
    // nothing is dropped here; the test keeps the queue from growing beyond three.
    if (static_cast<int>(m_stoneQueue.size()) == kQueueLength) {
        m_stoneQueue.front()->removeFromParentAndCleanup(true);
        m_stoneQueue.erase(m_stoneQueue.begin());
    }
    // Appended before the targets are read, so the last waiting stone's old place becomes the new
    // one's target. With stones waiting at x 300 and 220 and pictures 50 wide, the new one starts
    // at 140 and the targets are the pad, 300 and 220.
    m_stoneQueue.emplace_back(getNewBulletSprite());

    // Each stone moves up to where the one before it stood; the first hops onto the pad.
    std::vector<eng::Point> targets{getPadPosition() + kLoadedOffset};
    for (std::size_t i = 0; i + 1 < m_stoneQueue.size(); ++i) targets.push_back(m_stoneQueue[i]->getPosition());
    m_stoneQueue.front()->removeAllChildren();
    // Must come before the moves below are started, because showWaitLook stops every action on
    // each sprite.
    change_bullets_platform();
    const eng::Point onPad = targets.front();
    m_stoneQueue.front()->runAction(eng::BezierTo::create(kHopSeconds, {onPad + kHopLift, onPad, onPad}));
    for (std::size_t i = 1; i < m_stoneQueue.size(); ++i)
        m_stoneQueue[i]->runAction(eng::MoveTo::create(kHopSeconds, targets[i]));
}

void SpringBase::start_bullet_fade_callback() {
    // This appends a sprite, so the front of the queue exists below even if the queue was empty.
    // It also stops the front sprite's actions, so the fade has to start afterwards: a stopped
    // fade would never reach its callback and m_isLoaded would stay false.
    load_bullet_sequences();
    playSound(EFFECT_RELOAD_BULLET);
    eng::Sprite* loaded = loadedSprite();
    loaded->setOpacity(0);
    loaded->runAction(eng::Sequence::create(
        {eng::FadeTo::create(kFadeInSeconds, 255), eng::CallFunc::create([this] { bullet_fade_callback(); })}));
}

// Ends the reload: from here touchBegan accepts touches again. It comes 0.01 s after the queue
// starts to move, not at the end of the 0.3 s hop.
void SpringBase::bullet_fade_callback() { m_isLoaded = true; }

// --- aim -------------------------------------------------------------------------------------

void SpringBase::initAnimPoint() {
    m_shotPointBatch = eng::SpriteBatchNode::create(kDotImage, kDotBatchCapacity);
    if (!m_shotPointBatch) return;  // the engine has reported the image
    m_gameMap->addChild(m_shotPointBatch.get(), m_shotterSprite->getZOrder() + 1);
    for (int i = 0; i < kDotCount; ++i) {
        AnimPointSprite* dot = AnimPointSprite::createWithName(kDotImage);
        if (!dot) continue;
        m_shotPointBatch->addChild(dot, kDotZ);
        // The dots stay on the map for the whole level; showing and hiding them changes only their
        // opacity and their showing flag.
        dot->setOpacity(0);
    }
}

// The dots run from the base along the line the release would launch the stone on now: from
// the base's centre away from the loaded stone. The level has no gravity, so the line is straight.
void SpringBase::changeAnimPoint() {
    if (!m_shotPointBatch) return;
    const eng::Point base = getBasePosition();
    const eng::Point direction = unit(eng::Point(getLaunchImpulse().x, getLaunchImpulse().y));
    float fade = kFirstDotFade;
    int k = 1;
    // Dot k stands k pictures along the line, starting at 1 so that none covers the base. For a 10
    // by 10 picture and direction (0.6, 0.8), the third dot lies at base + (18, 24).
    for (eng::Node* child : m_shotPointBatch->getChildren()) {
        auto* dot = static_cast<AnimPointSprite*>(child);
        const eng::Size size = dot->getContentSize();
        dot->setPosition(base + eng::Point(k * size.width * direction.x, k * size.height * direction.y));
        ++k;
        // The position is set before this test, so dots already showing follow the finger without
        // starting their fade again.
        if (dot->getIsShowing()) continue;
        dot->showShowAction(fade);
        fade += kDotFadeStep;
    }
}

// Besides hiding the dots this stops fades still under way, which would bring them back, and
// clears the showing flag, without which changeAnimPoint would not fade them in on the next pull.
void SpringBase::invisiableAnimPoint() {
    if (!m_shotPointBatch) return;
    for (eng::Node* child : m_shotPointBatch->getChildren()) {
        auto* dot = static_cast<AnimPointSprite*>(child);
        dot->setOpacity(0);
        dot->stopAllActions();
        dot->setIsShowing(false);
    }
}

eng::Point SpringBase::getLastAimPoint() const {
    if (!m_shotPointBatch || m_shotPointBatch->getChildren().empty()) return getBasePosition();
    return m_shotPointBatch->getChildren().back()->getPosition();
}

b2Vec2 SpringBase::getLaunchImpulse() const {
    const eng::Sprite* loaded = loadedSprite();
    if (!loaded) return b2Vec2(0, 0);
    // Measured from the loaded sprite, not the pad, so kLoadedOffset counts: a pad 60 left of and
    // 80 below the base's centre has its stone 88 below, and the pull is (60, 88) points before
    // the conversion to metres.
    const eng::Point pull = centreOf(m_baseSprite->getBoundingBox()) - loaded->getPosition();
    b2Vec2 impulse(physics::toMetres(pull.x) * kImpulsePerMetre, physics::toMetres(pull.y) * kImpulsePerMetre);
    if (m_pullLength <= kDoublingPull) impulse *= 2;
    return impulse;
}

// Extends the line from the pad through the base, with the height set by how far down the pad is.
// On a map 1100 high with the base at (400, 200) and the pad at (330, 130), down is 70, reach is
// 800 * 70 / 140 = 400 and side is 400, so the target is (800, 600). Past a side edge only x is
// clamped; y keeps its value.
eng::Point SpringBase::throwTargetFor(eng::Point pad) const {
    const eng::Size map = m_gameMap->getContentSize();
    const eng::Point base = getBasePosition();
    const float down = base.y - pad.y;
    if (down <= 0) return base;  // not a pull the fan lets through
    const float reach = (map.height - base.y - kThrowTopMargin) * down / kPullLimit;
    const float side = std::fabs(base.x - pad.x) / down * reach;
    if (base.x - pad.x <= 0) return eng::Point(std::max(base.x - side, 0.0f), base.y + reach);
    return eng::Point(std::min(base.x + side, map.width), base.y + reach);
}

void SpringBase::toushe_pull_stone_logic() {
    m_throwTarget = throwTargetFor(getPadPosition());
    // The marker was created hidden by the touch's first move; it becomes visible with the first
    // valid pull, when there is a target to show.
    if (eng::Node* marker = m_gameMap->getChildByTag(kTargetMarkerTag)) {
        marker->setVisible(true);
        marker->setPosition(m_throwTarget);
    }
}

void SpringBase::show_stone_pulling_angry_face() {
    eng::Sprite* loaded = loadedSprite();
    if (m_currentBulletInfo.pullingFrame.empty() || !loaded) return;
    // The waiting animation would replace the pulling frame at its next step, so it has to stop
    // first.
    loaded->stopAllActions();
    loaded->setDisplayFrame(eng::SpriteFrameCache::shared().spriteFrameByName(m_currentBulletInfo.pullingFrame));
    // Lifts the stone from 222, the base's level, to 223, the pad's.
    loaded->setZOrder(m_baseSprite->getZOrder() + 1);
}

// The turn that points the pad's top from where it stands to the base; taken before the pad
// moves, so the pad's turn trails the finger by one move.
float SpringBase::padRotation() const {
    // A pad as far left of the base as it is below gives the vector (1, 1), from which the turn to
    // (0, 1) is 45 degrees. A pad on the base's centre gives 0.
    return signedAngleDegrees(centreOf(m_baseSprite->getBoundingBox()) - getPadPosition(), eng::Point(0, 1));
}

// --- touches ---------------------------------------------------------------------------------

bool SpringBase::touchBegan(eng::Touch* touch) {
    // Refuses touches during a reload and while msg::notouch is in force. A touch accepted below
    // disables the items until endTouch enables them again.
    if (!m_isLoaded || !m_canTouch) return false;
    const eng::Point point = m_gameMap->convertToNodeSpace(touch->getLocation());
    if (m_baseSprite->getBoundingBox().containsPoint(point)) {
        post(msg::ItemEnableFalse, kOneBlank);
        return true;
    }
    m_isPulling = false;
    return false;
}

void SpringBase::touchMoved(eng::Touch* touch) {
    const eng::Point point = m_gameMap->convertToNodeSpace(touch->getLocation());
    const eng::Point base = getBasePosition();
    // Too high to be a pull: the move is ignored, and the pad stays where the last valid move left
    // it.
    if (point.y >= centreOf(m_baseSprite->getBoundingBox()).y + kTouchBand) return;
    // The first move of a touch only prepares. A thrown stone gets its marker here, once per
    // touch, because m_isFirstMove returns to true only in endTouch.
    if (m_isFirstMove) {
        m_isFirstMove = false;
        if (m_isThrowType) {
            eng::Sprite* marker = eng::Sprite::create(kTargetMarkerImage);
            marker->setVisible(false);
            marker->setPosition(point);
            m_gameMap->addChild(marker, kTargetMarkerZ, kTargetMarkerTag);
        }
        return;
    }
    // std::min hands back kPullLimit itself for longer distances, so the comparison for equality
    // further down is exact.
    m_pullLength = std::min(point.distance(base), kPullLimit);
    // The fraction is cut off first: 39.9 counts as 39 and is ignored, and 40 is the shortest pull
    // that moves the pad.
    if (static_cast<int>(m_pullLength) <= kShortestPull) return;
    const eng::Point toFinger = point - base;
    // The sign is turned so that pulling downwards is positive: straight down is 90, down to the
    // right 45, down to the left 135. A finger above the base gives a negative angle and falls
    // outside the fan of 30 to 150.
    const float angle = -std::atan2(toFinger.y, toFinger.x) * physics::kDegreesPerRadian;
    if (angle > kFanHigh || angle < kFanLow) return;

    const bool chargeable = m_currentStone && m_currentStone->getUserInfo().bulletInfo.skill != BULLET_SKILL_TOUSHE;
    if (!m_isCounting && m_pullLength == kPullLimit && chargeable && m_isChargeAllowed) {
        // Every frame: a frame is longer than the hold's 1/60 s tick anyway, and a timer of a
        // shorter interval than the frame hands on time it has already reported.
        schedule(&SpringBase::pullCountingTimeSchedule);
        // Keeps later moves of the same pull from scheduling the timer again; clearPullState lifts
        // it.
        m_isCounting = true;
    }
    // Later moves that are too short or outside the fan return before this line and do not clear
    // the flag, so the release then fires from the last valid pad position.
    m_isPulling = true;
    show_stone_pulling_angry_face();

    const float rotation = padRotation();
    // A finger at (-120, -160) from the base is 200 away; the pull is capped at 140, so the pad
    // stops at (-84, -112) from the base, still in the finger's direction.
    m_pullPoint = base + unit(toFinger) * m_pullLength;
    m_shotterSprite->setPosition(m_pullPoint);
    m_shotterSprite->setRotation(rotation);
    if (eng::Sprite* loaded = loadedSprite()) {
        loaded->setPosition(m_pullPoint + kLoadedOffset);
        loaded->setRotation(rotation);
    }
    if (m_isThrowType)
        toushe_pull_stone_logic();
    else
        changeAnimPoint();
}

void SpringBase::touchEnded(eng::Touch* /*touch*/) {
    endTouch();
    if (!m_isPulling) {
        putPadBack();
        return;
    }
    // Runs before the shot because it reads m_isCharged, which afterShot clears, and because a
    // charged release ends the hold lesson here, before pushStone asks whether to refuse the shot.
    runLesson();
    if (m_isThrowType)
        throwStone();
    else if (!pushStone())
        return;
    afterShot();
}

void SpringBase::touchCancelled(eng::Touch* /*touch*/) {
    endTouch();
    putPadBack();
}

void SpringBase::endTouch() {
    post(msg::ItemEnableOK, kOneBlank);
    m_isFirstMove = true;
}

void SpringBase::putPadBack() {
    invisiableAnimPoint();
    clearPullState();
    stopHoldTimer();
    unablePulling();
}

// --- charge ----------------------------------------------------------------------------------

void SpringBase::pullCountingTimeSchedule(float dt) {
    m_holdTime += dt;
    if (m_holdTime < kChargeSeconds) {
        m_isCharged = false;
        return;
    }
    if (m_currentStone) {
        // The doubled damage takes effect only when the changed record is written back to the
        // stone: 10 becomes 20.
        GameUserInfo record = m_currentStone->getUserInfo();
        record.bulletInfo.damage *= 2;
        m_currentStone->setUserInfo(record);
        // The world step doubles a direct hit of a stone marked so once more.
        eng::Dictionary* marks = eng::Dictionary::create();
        marks->setObject(eng::String::create("true"), "isDouble");
        m_currentStone->getBindSprite()->setUserObject(marks);
    }
    // Runs on the slingshot, not on the stone's sprite, so it still arrives after a release;
    // anger_effect therefore checks the pull again.
    runAction(eng::Sequence::create({eng::DelayTime::create(kAngerDelay), eng::CallFunc::create([this] { anger_effect(); })}));
    m_isCharged = true;
    eng::Sprite* loaded = loadedSprite();
    if (PullingCircle* ring = PullingCircle::createPullingCircle(1); ring && loaded) {
        // A child's position counts from its parent's bottom left corner, so the middle of the
        // content size centres the ring on the stone.
        ring->setPosition(centreOf(eng::Rect(eng::Point(), loaded->getContentSize())));
        loaded->addChild(ring, kRingZ);
    }
    // The charge must happen once per pull; another tick would double the damage again.
    // m_isCounting stays set, so touchMoved does not restart the timer during this pull.
    unschedule(&SpringBase::pullCountingTimeSchedule);
}

void SpringBase::anger_effect() {
    eng::Sprite* loaded = loadedSprite();
    if (!m_isPulling || !loaded) return;
    // Removes an earlier anger sprite by its tag, so the stone carries no more than one.
    if (eng::Node* old = loaded->getChildByTag(kAngerTag)) loaded->removeChild(old, true);
    eng::Sprite* anger = eng::Sprite::createWithSpriteFrameName("stone_anim_pull01.png");
    anger->setPosition(centreOf(eng::Rect(eng::Point(), loaded->getContentSize())));
    loaded->addChild(anger, kAngerZ, kAngerTag);
    repeatForever(anger, "stone_anim_4_pull");
}

void SpringBase::stopHoldTimer() {
    // The timer may never have started, or may have unscheduled itself when the charge was
    // complete.
    if (isScheduled(&SpringBase::pullCountingTimeSchedule)) unschedule(&SpringBase::pullCountingTimeSchedule);
}

void SpringBase::clearPullState() {
    m_isPulling = false;
    // Without this reset no later pull could start the hold timer.
    m_isCounting = false;
    m_isCharged = false;
    m_holdTime = 0;
}

// --- release ---------------------------------------------------------------------------------

void SpringBase::runLesson() {
    if (m_chapter != 1 || m_level != 1) return;
    if (m_missionEvent == SPRINGBASE_MISSION_PULL_AND_HOLD) {
        scheduleOnce(&SpringBase::guidEventDel, kLessonFollowUp);
        if (m_isCharged) {
            m_missionEvent = SPRINGBASE_MISSION_NONE;
            post(msg::userguidechange, "pullandhold");
        }
    } else if (m_missionEvent == SPRINGBASE_MISSION_PULL) {
        m_missionEvent = SPRINGBASE_MISSION_NONE;
        post(msg::userguidechange, "pull");
    }
}

bool SpringBase::refuseHoldLessonShot() const {
    // Holds back uncharged pushes in the hold lesson until guidEventDel clears
    // m_holdLessonPending, at least 5 s after a release; from then on uncharged shots fire as
    // well.
    return m_chapter == 1 && m_level == 1 && m_missionEvent == SPRINGBASE_MISSION_PULL_AND_HOLD &&
           m_holdLessonPending && !m_isCharged;
}

void SpringBase::throwStone() {
    const eng::Point from = getPadPosition();
    if (m_currentStone) {
        switch (m_currentStone->getUserInfo().bulletInfo.skill) {
            case BULLET_SKILL_FANWEI: m_currentStone->startThrow4AFei(from, m_throwTarget); break;
            case BULLET_SKILL_JINBI:
                removeTargetMarker();
                m_currentStone->startThrow4Tuhao2(from, m_throwTarget);
                break;
            case BULLET_SKILL_FANWEI_CHIXU: m_currentStone->startThrow4AFeiChiXuAndXuanyun(from, m_throwTarget); break;
            case BULLET_SKILL_TOUSHE:
                removeTargetMarker();
                m_currentStone->startThrow4Tuhao(from, m_throwTarget);
                break;
            default: break;
        }
    }
    postGoldCost();
}

bool SpringBase::pushStone() {
    // Taken while the fired stone's sprite is still at the front of the queue, since recovery_anim
    // removes it in afterShot.
    const b2Vec2 impulse = getLaunchImpulse();
    // A pull straight down the base's centre line has no sideways part and fires nothing.
    const bool cancelled = impulse.x == 0 || impulse.y == 0;
    if (refuseHoldLessonShot() || cancelled) {
        invisiableAnimPoint();
        clearPullState();
        stopHoldTimer();
        unablePulling();
        return false;
    }
    if (m_currentStone) {
        if (m_isCharged) m_currentStone->addShootFireEffect();
        postGoldCost();
        m_currentStone->push_force(getPadPosition(), impulse);
    }
    return true;
}

// The cost is posted as a deduction whatever its sign: 5 and -5 both send "-5".
void SpringBase::postGoldCost() { post(msg::gold_num_tag, std::to_string(-std::abs(m_currentBulletInfo.cost))); }

void SpringBase::afterShot() {
    playOnce("danzha01.png", "danzha_anim", getPadPosition(), m_shotterSprite->getZOrder() + 1, true);
    recovery_anim();
    // Set by msg_notify, so only the first shot after a change of stone shows this extra puff, a
    // third of the base's height above its centre.
    if (m_isBulletChanged) {
        const eng::Point above(0, m_baseSprite->getContentSize().height / 3);
        playOnce("yunbao01.png", "yunbao_anim", getBasePosition() + above, kSwitchPuffZ, false);
        m_isBulletChanged = false;
    }
    ++m_shotCount;
    playSound(EFFECT_BULLET_BOUNCE);
    invisiableAnimPoint();
    clearPullState();
    m_pullLength = 0;
    stopHoldTimer();
    post(msg::ItemEnableOK, kOneBlank);
}

void SpringBase::playOnce(const char* frame, const char* animation, eng::Point where, int z, bool flipY,
                          void (SpringBase::*then)()) {
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(frame);
    sprite->setPosition(where);
    sprite->setFlipY(flipY);
    m_gameMap->addChild(sprite, z);
    std::vector<eng::FiniteTimeAction*> steps{AnimationEngine::sharedEngine()->getAnimateByName(animation)};
    // The callback stands before RemoveSelf, so it runs while the sprite carrying the sequence is
    // still on the map.
    if (then) steps.push_back(eng::CallFunc::create([this, then] { (this->*then)(); }));
    steps.push_back(eng::RemoveSelf::create());
    sprite->runAction(eng::Sequence::create(steps));
}

void SpringBase::removeTargetMarker() {
    // Found by tag, so no pointer to the marker is kept that could outlive it; without a marker
    // nothing happens.
    if (eng::Node* marker = m_gameMap->getChildByTag(kTargetMarkerTag)) m_gameMap->removeChild(marker, true);
}

// The move and the turn are separate actions and run side by side. `done` follows the move after
// 0.1 s, while the turn takes 0.2 s.
void SpringBase::returnToBase(eng::Node* node, eng::Point target, void (SpringBase::*done)()) {
    eng::FiniteTimeAction* back = eng::EaseBounceOut::create(eng::MoveTo::create(kReturnSeconds, target));
    node->runAction(done ? eng::Sequence::create({back, eng::CallFunc::create([this, done] { (this->*done)(); })})
                         : static_cast<eng::Action*>(back));
    node->runAction(eng::RotateTo::create(kUprightSeconds, 0));
}

void SpringBase::unablePulling() {
    const int skill = m_currentStone ? m_currentStone->getUserInfo().bulletInfo.skill : 0;
    if (skill == BULLET_SKILL_JINBI || skill == BULLET_SKILL_TOUSHE) removeTargetMarker();
    returnToBase(m_shotterSprite, getBasePosition());
    eng::Sprite* loaded = loadedSprite();
    if (!loaded) return;
    // Comes before returnToBase because it stops all actions on the stone, the return included.
    showWaitLook(loaded);
    // The ring and the anger sprite stay on the stone for 0.3 s while it springs back.
    scheduleOnce(&SpringBase::bullet_remove_all_children, kChildrenLinger);
    returnToBase(loaded, getBasePosition() + kLoadedOffset);
}

void SpringBase::bullet_remove_all_children(float /*dt*/) {
    if (eng::Sprite* loaded = loadedSprite()) loaded->removeAllChildren();
}

// --- reload ----------------------------------------------------------------------------------

void SpringBase::recovery_anim() {
    // Closes the slingshot to new touches. The pad's return, the reload interval, the puff and the
    // fade follow one another, each started by the one before, and the last sets the flag again; a
    // broken link would leave the slingshot unloaded.
    m_isLoaded = false;
    returnToBase(m_shotterSprite, getBasePosition(), &SpringBase::recovery_anim_callback);
    // Only the picture goes; the flying stone is m_currentStone. Erasing the entry makes the first
    // waiting stone the front one.
    if (eng::Sprite* fired = loadedSprite()) {
        fired->removeFromParentAndCleanup(true);
        m_stoneQueue.erase(m_stoneQueue.begin());
    }
}

void SpringBase::recovery_anim_callback() {
    m_shotterSprite->setRotation(0);
    scheduleOnce(&SpringBase::reload_bullet_schedule, m_reloadInterval);
}

void SpringBase::reload_bullet_schedule(float /*dt*/) { playReloadPuff(); }

void SpringBase::playReloadPuff() {
    playOnce("enemy_dead_01.png", "yunbao_anim", getBasePosition(), kReloadPuffZ, false,
             &SpringBase::start_bullet_fade_callback);
}

void SpringBase::recovery_anim2() {
    m_shotterSprite->setRotation(0);
    scheduleOnce(&SpringBase::reload_bullet_schedule2, kSwitchDelay);
}

void SpringBase::reload_bullet_schedule2(float /*dt*/) {
    m_isLoaded = false;
    // A switch discards the loaded picture without a shot. The new stone is made when the puff
    // ends, by the same steps as after a shot.
    if (eng::Sprite* discarded = loadedSprite()) {
        discarded->removeFromParentAndCleanup(true);
        m_stoneQueue.erase(m_stoneQueue.begin());
    }
    post(msg::ItemEnableOK, kOneBlank);
    playReloadPuff();
}

// --- messages --------------------------------------------------------------------------------

void SpringBase::msg_notify(eng::Ref* object) {
    m_isBulletChanged = true;
    // A null or non-string object gives an empty name, which matches no branch: the bullet keeps
    // its kind and level, but the reload below still runs.
    const auto* text = dynamic_cast<const eng::String*>(object);
    const std::string name = text ? text->value() : std::string();
    if (name == "manji_dapang") {
        ++m_dapangCount;
        // Sets the level directly to 15, whereas the plain names below take the level stored in
        // the profile.
        m_bullet->type = 4;
        m_bullet->level = kTopStoneLevel;
    } else if (name == "manji_baobao") {
        m_bullet->type = 0;
        m_bullet->level = kTopStoneLevel;
    } else if (name == "baobao") {
        setBulletOfSlot(0);
    } else if (name == "dapang") {
        setBulletOfSlot(4);
        ++m_dapangCount;
    } else if (name == "tuhao") {
        setBulletOfSlot(6);
        ++m_tuhaoCount;
    }
    // Must follow the branches, as it loads the info for the bullet as they left it. The reload
    // then builds both the stone and the queue's pictures from this info.
    m_currentBulletInfo = m_bullet->loadNewBullet();
    recovery_anim2();
}

void SpringBase::setBulletOfSlot(int type) {
    m_bullet->type = type;
    // Levels are stored by slot, not by type: type 4 reads slot 1 and type 6 slot 2. `type`
    // indexes an array of ten, so it must lie between 0 and 9.
    m_bullet->level = slotLevel(m_slotOfType[type]);
}

void SpringBase::guidEventDel(float /*dt*/) {
    // A stone charged at this moment leaves the lesson as it is; otherwise uncharged shots are let
    // through from now on.
    if (m_isCharged) return;
    m_holdLessonPending = false;
    post(msg::userguidechange, "pullandhold");
}

// --- drawing ---------------------------------------------------------------------------------

void SpringBase::draw(eng::Renderer& renderer, const eng::AffineTransform& nodeToWorld) {
    // Map points go straight into this node's transform, so the node has to stay at the map's
    // origin, or the bands would part from the sprites. The upper ends lie width - 70 to either
    // side of the base: 50 points for a picture 120 wide.
    const eng::Point base = getBasePosition();
    const float width = m_baseSprite->getContentSize().width;
    const eng::Point pad = getPadPosition();
    renderer.drawLine(nodeToWorld, eng::Point(base.x + kBandInset - width, base.y + kBandLift), pad, kBandWidth, kBandColour);
    renderer.drawLine(nodeToWorld, eng::Point(base.x + width - kBandInset, base.y + kBandLift), pad, kBandWidth, kBandColour);
}
