// The level's hazards as the world layer runs them: the ink and bird timers and their lessons,
// the crystal's hooks, and the black hole dropped on the "mapm" tiles, steered by the tilt and
// swallowing the enemies it touches.

#include <cmath>
#include <vector>

#include "Classes/enemy/Enemy.h"
#include "Classes/hud/DialogLayer.h"
#include "Classes/hud/GameWorldScene.h"
#include "Classes/objects/Gear4FlyBirds.h"
#include "Classes/objects/Gear4Ink.h"
#include "Classes/objects/SpriteCrystal.h"
#include "Classes/objects/SpriteHeidong.h"
#include "Classes/shell/MessageNames.h"
#include "Classes/shell/Tools4GameControl.h"
#include "Classes/world/GameWorldLayer.h"
#include "engine/actions/EaseBounceOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/TagLookup.h"
#include "engine/events/AccelerometerDelegate.h"
#include "engine/events/NotificationCenter.h"
#include "engine/graphics/Sprite.h"
#include "engine/tmx/TMXLayer.h"
#include "engine/tmx/TMXTiledMap.h"

namespace {

// Timer callbacks check GameWorldScene::isCanInk, roll for a chance, then fill an ENTIY_DATA
// record and hand it to the bird or ink factory, starting the object last. The black hole works
// through shared state instead: placing it sets m_accelMode to 2 and turns the accelerometer on,
// didAccelerate then passes tilt samples to the steering, and the frame step runs the swallowing
// after its collisions. Both find the hole by its tag on the map, so no pointer to it is kept. The
// zhongli_false message ends the steering and gives the scene its touches back.
constexpr int kRollRange = 9999;
// The highest roll that still lets a bird out: 8099 passes and 8100 does not, so about 81 rolls in
// 100 succeed.
constexpr int kBirdChance = 8099;
constexpr int kLessonBirdAmount = 200;
constexpr int kLessonChapter = 1;
constexpr int kBirdLessonLevel = 4;
const eng::Point kLessonBirdStart(0, 400);
// A bird from the left starts just off the screen, one from the right a little further out.
constexpr float kLeftStartX = -20;
constexpr float kRightStartMargin = 129;
constexpr float kBirdLowest = 250;
constexpr int kGoldModeRichRoll = 4000;
const eng::Point kInkLessonPoint(240, 400);
constexpr float kInkMarginX = 170;
constexpr float kInkTopMargin = 200;
constexpr float kInkBottom = 300;
constexpr float kInkSeconds = 3.0f;
constexpr float kInkLessonDelay = 2.0f;
// A tilt of 1 g moves the black hole 10 points per sample.
constexpr double kBlackHoleStep = 10;
constexpr int kCrystalDialogZ = 999;

// Truncates, so a fraction of 0.65 gives 6499 and a fraction below 1 stays under kRollRange.
int roll() { return static_cast<int>(eng::random::fraction() * kRollRange); }

eng::Point visibleTopLeft() {
    const eng::Rect visible = eng::Director::shared().getVisibleRect();
    return eng::Point(visible.minX(), visible.maxY());
}

}  // namespace

// The bounds test comes before the tile lookup, so a point off the map is refused without being
// turned into a tile coordinate. A tile GID of 0 is an empty cell.
bool GameWorldLayer::hasBlackHoleTile(eng::Point mapPoint) const {
    const eng::Rect grid(eng::Point(0, 0), m_tiledMap->getContentSize());
    if (!m_mapLayer || !grid.containsPoint(mapPoint)) return false;
    return m_mapLayer->tileGIDAt(tileCoordForPosition(mapPoint)) != 0;
}

// Not a pure query: on a "mapm" tile it also places the hole and switches the controls over to the
// tilt. On false nothing has changed.
bool GameWorldLayer::isTileCanPutHeidong(eng::Point mapPoint) {
    if (!hasBlackHoleTile(mapPoint)) return false;
    SpriteHeidong* hole = SpriteHeidong::create_heidong();
    m_tiledMap->addChild(hole, kBlackHoleZ, kBlackHoleTag);
    hole->setPosition(mapPoint);
    hole->setAnchorPoint(eng::Point(0.5f, 0.5f));
    // Mode 2 sends samples to steerBlackHole, mode 1 to the shake item. It is set before the
    // accelerometer is enabled, so the first sample already finds it.
    m_accelMode = 2;
    if (m_gameWorldScene) {
        if (m_gameWorldScene->getChildByTag(kBlackHolePromptTag)) m_gameWorldScene->removeChildByTag(kBlackHolePromptTag);
        m_gameWorldScene->setTouchEnabled(false);
    }
    setAccelerometerEnabled(true);
    eng::NotificationCenter::shared().addObserver(this, [this](eng::Ref* object) { set_zhongli_false(object); },
                                                  msg::zhongli_false);
    return true;
}

// A tilt of x 0.5 and y -0.2 asks for a move of 5 points right and 2 down. Once the hole has left
// the map, samples do nothing.
void GameWorldLayer::steerBlackHole(const eng::Acceleration& acceleration) {
    eng::Node* hole = m_tiledMap->getChildByTag(kBlackHoleTag);
    if (!hole) return;
    const eng::Point to(static_cast<float>(hole->getPositionX() + kBlackHoleStep * acceleration.x),
                        static_cast<float>(hole->getPositionY() + kBlackHoleStep * acceleration.y));
    // The step is taken whole or refused whole: at the edge of the tiles the hole stays put and
    // does not slide along it.
    if (hasBlackHoleTile(to)) hole->setPosition(to);
}

// Works in two passes, first collecting and then removing, because removeFromContainer and
// enemyKilled may change the enemy list while it is being walked.
void GameWorldLayer::swallowIntoBlackHole() {
    static eng::TagLookup holes(kBlackHoleTag);
    const eng::Node* hole = holes.childOf(*m_tiledMap);
    if (!hole) return;
    const eng::Rect mouth = hole->getBoundingBox();
    std::vector<Enemy*> swallowed;
    for (eng::Ref* object : m_enemyArray->snapshot()) {
        auto* enemy = dynamic_cast<Enemy*>(object);
        const eng::Sprite* sprite = enemy ? enemy->getMySprite() : nullptr;
        // Only what stands on the field: not one still fading in or passing a door, nor one under ground.
        if (!sprite || enemy->isDead() || !enemy->getCanShoot() || enemy->isUnderGround() || sprite->getOpacity() != 255)
            continue;
        if (sprite->getBoundingBox().intersectsRect(mouth)) swallowed.push_back(enemy);
    }
    for (Enemy* enemy : swallowed) {
        // The kill is counted before enemyKilled runs, in the same order as fireShakeItem does it.
        ++m_killCount;
        enemy->swallowInto(hole->getPosition());
        enemy->removeFromContainer();
        enemyKilled();
    }
}

// Undoes what isTileCanPutHeidong switched on. m_accelMode keeps its value; it is the disabled
// accelerometer that stops the steering.
void GameWorldLayer::set_zhongli_false(eng::Ref* /*object*/) {
    setAccelerometerEnabled(false);
    if (m_gameWorldScene) m_gameWorldScene->setTouchEnabled(true);
}

void GameWorldLayer::crystalTouchEnded() {
    if (!m_gameWorldScene) return;
    // The pause comes before the offer is added, so the offer's own slide is not among the actions
    // being paused.
    Tools4GameControl::sharedTools4GameControl()->operateAllSchedulerAndActions(m_gameWorldScene, OPERATE_PAUSE);
    m_gameWorldScene->set_menu_enable_false();
    DialogLayer* offer = DialogLayer::createWithTag(DIALOGTAG_CRYSTAL, eng::Point(0, 0), m_tiledMap.get());
    if (!offer) return;
    offer->setPosition(visibleTopLeft());
    m_gameWorldScene->addChild(offer, kCrystalDialogZ);
    offer->runAction(eng::EaseBounceOut::create(eng::MoveTo::create(DialogLayer::kSlideSeconds, eng::Point(0, 0))));
}

void GameWorldLayer::getWardFromCrystal(int /*award*/) {}

// The crystal is looked up by tag when the message arrives; if it is gone, or the tag belongs to
// another type, the cast gives null and the message is dropped.
void GameWorldLayer::reward_from_crystal(eng::Ref* /*object*/) {
    if (auto* crystal = dynamic_cast<SpriteCrystal*>(m_tiledMap->getChildByTag(kCrystalTag))) crystal->animatin_crystal();
}

void GameWorldLayer::inkTouchBegan(eng::Node* /*ink*/, eng::Point point) {
    eng::logInfo("ink touch began at (%.0f, %.0f)", point.x, point.y);
}

void GameWorldLayer::inkTouchMoved(eng::Node* /*ink*/, eng::Point point) {
    eng::logInfo("ink touch moved to (%.0f, %.0f)", point.x, point.y);
}

void GameWorldLayer::inkTouchEnded(eng::Node* /*ink*/, eng::Point point) {
    eng::logInfo("ink touch ended at (%.0f, %.0f)", point.x, point.y);
}

// Splits the rolls into bands: 0 to 3999 gives 100, 4000 to 7999 gives -200, and the rest, about a
// fifth, gives 200. A roll of 6500 therefore yields -200.
int GameWorldLayer::flyBirdAmount(int roll) {
    if (roll <= 3999) return 100;
    if (roll <= 7999) return -200;
    return 200;
}

// Builds the bird but does not start it: the caller picks the flight. Returns null if the factory
// fails.
Gear4FlyBirds* GameWorldLayer::createBird(int amount, eng::Point start) {
    ENTIY_DATA record;
    record.animationName = "flybird_anim";
    record.imageName = "flybird_anim1.png";
    record.kind = USERINFO_BIRD;
    record.awardType = 1;
    record.awardNum = amount;
    record.position = start;
    Gear4FlyBirds* bird = Gear4FlyBirds::createWithTiledMap(record, m_tiledMap.get(), m_world.get());
    if (!bird) return nullptr;
    GameUserInfo identity;
    // hitProp reads this identity: the kind makes the bird a target that leaves the prop count
    // alone, and the name "bird" raises m_birdKilled.
    identity.kind = USERINFO_BIRD;
    identity.name = "bird";
    bird->setUserInfo(identity);
    bird->setGameWorldLayer(this);
    return bird;
}

void GameWorldLayer::creatFlyBirds(float /*dt*/) {
    logOncePerLevel("level world: the bird timer runs");
    if (!GameWorldScene::isCanInk) return;
    // The lesson bird skips the chance roll and gets a fixed amount and start, so the lesson does
    // not depend on luck.
    const bool isLesson = m_chapterIdx == kLessonChapter && m_levelIdx == kBirdLessonLevel && m_isFirstBirdGuide;
    if (!isLesson && roll() > kBirdChance) return;
    if (m_tiledMap->getChildByTag(kBirdTag)) return;  // one bird at a time
    // A fresh roll, not the one tested above: that one is at most 8099 here, which would leave the
    // 200 band just 100 values wide.
    const int amount = isLesson ? kLessonBirdAmount : flyBirdAmount(roll());
    eng::Point start = kLessonBirdStart;
    if (!isLesson) {
        const float top = visibleTopLeft().y;
        // Runs from a third of the visible top to five sixths of it, with kBirdLowest added on
        // top.
        start.y = top / 3 + (top * 1.5f / 3) * static_cast<float>(eng::random::fraction()) + kBirdLowest;
        // The side is 0, 1 or 2, and both 0 and 2 are even, so about two birds in three come from
        // the left.
        const int side = static_cast<int>(eng::random::fraction() * 3);
        start.x = side % 2 == 0 ? kLeftStartX : eng::Director::shared().getVisibleRect().maxX() + kRightStartMargin;
    }
    if (Gear4FlyBirds* bird = createBird(amount, start)) bird->run_bird_fly_action();
}

void GameWorldLayer::introduce_bird() { schedule(&GameWorldLayer::creatFlyBirds, 10.0f, 1000, 2.0f); }

// Has no chance roll and no check for a bird already out. The amount is 200 for rolls from 4000
// up, else 100, and the start height is a whole number from 300 to 799.
void GameWorldLayer::creatFlyBirdsMode(int direction) {
    if (!GameWorldScene::isCanInk) return;
    const int amount = roll() >= kGoldModeRichRoll ? 200 : 100;
    const float y = static_cast<float>(static_cast<int>(eng::random::fraction() * 500 + 300));
    const eng::Point start(direction != 0 ? 500.0f : 0.0f, y);
    if (Gear4FlyBirds* bird = createBird(amount, start)) bird->run_bird_fly_actionMode0(direction);
}

// Draws again while the value equals `avoid`, so `high` and `low` must differ or the loop could
// not end. With 310, 170 and a fraction of 0.5 it gives 240.
float GameWorldLayer::genearteRandomPoint(float high, float low, float avoid) {
    float value = avoid;
    while (value == avoid) value = low + static_cast<float>(eng::random::fraction()) * (high - low);
    return value;
}

void GameWorldLayer::dropInk(eng::Point screenPoint, bool isLesson) {
    const eng::Rect box = m_tiledMap->getBoundingBox();
    ENTIY_DATA record;
    record.animationName = "ink_anim";
    // Turns a screen point into a map point by adding how far the map has scrolled: with the map's
    // left edge at -120, screen x 240 becomes 360. This holds while the map's lower left corner is
    // at or beyond the screen's.
    record.position = eng::Point(std::fabs(box.minX()) + screenPoint.x, std::fabs(box.minY()) + screenPoint.y);
    Gear4Ink* ink = Gear4Ink::createWitTiledMap(record, m_tiledMap.get());
    if (!ink) return;
    ink->setShowingGuide(isLesson);
    ink->setGameWorldLayer(this);
    ink->start_logic();
}

void GameWorldLayer::showInkSchedule(float /*dt*/) {
    logOncePerLevel("level world: the ink timer runs");
    if (!GameWorldScene::isCanInk) return;
    const double chance = eng::random::fraction() * 100;
    // m_inkChance is a share of 1: at 0.3, draws above 0 and up to 30 drop a blot. At 0 none
    // falls.
    if (!(chance > 0 && chance <= m_inkChance * 100)) return;
    const eng::Size window = eng::Director::shared().getWinSize();
    // In a 480 by 800 window x falls between 170 and 310 and y between 300 and 600. The last
    // values are kept so that the next blot differs in both.
    m_lastInkX = genearteRandomPoint(window.width - kInkMarginX, kInkMarginX, m_lastInkX);
    m_lastInkY = genearteRandomPoint(window.height - kInkTopMargin, kInkBottom, m_lastInkY);
    dropInk(eng::Point(m_lastInkX, m_lastInkY), false);
}

// The lesson blot falls at once without asking isCanInk; the timer follows after 2 seconds and
// then ticks at 3 second intervals.
void GameWorldLayer::firstShowInk() {
    dropInk(kInkLessonPoint, true);
    schedule(&GameWorldLayer::showInkSchedule, kInkSeconds, eng::kRepeatForever, kInkLessonDelay);
}
