// The level's hazards as a player meets them in a built level world: ink wiped by a drag, the
// black hole kept on its tiles by the tilt and swallowing what walks into it, the bird and ink timers, and the wire, crystal and
// thundercloud the map places.

#include <gtest/gtest.h>

#include "Classes/objects/Gear4ElectrifiedWire.h"
#include "Classes/objects/Gear4FlyBirds.h"
#include "Classes/objects/Gear4Ink.h"
#include "Classes/objects/SpriteCrystal.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/MessageNames.h"
#include "Classes/shell/RewardEffects.h"
#include "Classes/world/GameWorldLayer.h"
#include "engine/base/String.h"
#include "engine/events/Accelerometer.h"
#include "engine/events/AccelerometerDelegate.h"
#include "engine/events/NotificationCenter.h"
#include "engine/events/TouchDispatcher.h"
#include "engine/graphics/Sprite.h"
#include "engine/tmx/TMXTiledMap.h"
#include "tests/game/world/WaveFixture.h"

namespace {

using vorn::test::LevelMapText;
using vorn::test::MapObjectText;

// Every text posted under one message name while it lives.
class Heard {
public:
    // The callback holds this object's address, so a Heard has to stay where it was made. Only the
    // pointer to the name is kept, so the name must live as long, as the message constants do.
    explicit Heard(const char* name) : m_name(name) {
        eng::NotificationCenter::shared().addObserver(
            this, [this](eng::Ref* object) {
                auto* text = dynamic_cast<eng::String*>(object);
                // A post that carries no string is recorded as an empty text, so it still counts
                // as heard.
                texts.push_back(text ? text->value() : "");
            },
            name);
    }
    ~Heard() { eng::NotificationCenter::shared().removeObserver(this, m_name); }
    std::vector<std::string> texts;

private:
    const char* m_name;
};

// Looks at direct children only and keeps their order. The pointers are borrowed and hold good
// only while the children stay attached.
template <class T>
std::vector<T*> childrenOf(const eng::Node& parent) {
    std::vector<T*> found;
    for (eng::Node* child : parent.getChildren())
        if (auto* wanted = dynamic_cast<T*>(child)) found.push_back(wanted);
    return found;
}

class HazardsTest : public vorn::test::WaveFixture {
protected:
    Gear4Ink* dropInk(GameWorldLayer* world, eng::Point at, bool isLesson) {
        ENTIY_DATA record;
        record.animationName = "ink_anim";
        record.position = at;
        Gear4Ink* ink = Gear4Ink::createWitTiledMap(record, world->getTiledMap());
        ink->setShowingGuide(isLesson);
        ink->setGameWorldLayer(world);
        // The blot is started last, after the lesson flag and the layer are set, so both are in
        // place when its logic begins.
        ink->start_logic();
        return ink;
    }

    // Plays one whole touch, with the same id from start to end. A path of a single point sends no
    // move and so is a tap. The path must not be empty, since its first and last points are read
    // unconditionally.
    static void drag(const std::vector<eng::Point>& path) {
        eng::TouchDispatcher& touches = eng::TouchDispatcher::shared();
        touches.dispatchBegan(1, path.front());
        for (std::size_t i = 1; i < path.size(); ++i) touches.dispatchMoved(1, path[i]);
        touches.dispatchEnded(1, path.back());
    }

    static void tilt(double x, double y, int samples) {
        eng::Acceleration reading;
        reading.x = x;
        reading.y = y;
        // Each reading is delivered at once and no frame is stepped, so callers control exactly
        // how many tilts the layer sees.
        for (int i = 0; i < samples; ++i) eng::Accelerometer::shared().dispatch(reading);
    }
};

// A blot of 220 points at (240, 400): only a drag that moves over it wipes it, and an ordinary
// blot only while the field takes touches.
TEST_F(HazardsTest, DragOverTheBlotWipesItAndADragElsewhereDoesNot) {
    // A wait of 1 s lets the blot spread, while 0.1 s is too early for a wipe to count. The last
    // two rows differ only in isLesson: the lesson's blot can be wiped even when the field refuses
    // touches.
    struct Case {
        const char* what;
        bool isLesson;
        bool fieldTakesTouches;
        double waitFirst;
        std::vector<eng::Point> path;
        bool wiped;
    } const cases[] = {
        {"across the blot", false, true, 1, {{200, 400}, {260, 410}}, true},
        {"from outside onto it", false, true, 1, {{40, 700}, {240, 400}}, true},
        {"elsewhere", false, true, 1, {{40, 700}, {60, 720}, {80, 760}}, false},
        {"a tap on it", false, true, 1, {{240, 400}}, false},
        {"before it has spread", false, true, 0.1, {{200, 400}, {260, 410}}, false},
        {"while the field refuses touches", false, false, 1, {{200, 400}, {260, 410}}, false},
        {"the lesson's blot while the field refuses touches", true, false, 1, {{200, 400}, {260, 410}}, true},
    };
    for (const Case& c : cases) {
        GameWorldLayer* world = build(LevelMapText());
        ASSERT_NE(world, nullptr);
        world->setCanTouch(c.fieldTakesTouches);
        Heard lesson(msg::remuse_game);
        Gear4Ink* ink = dropInk(world, {240, 400}, c.isLesson);
        stepSeconds(c.waitFirst);
        drag(c.path);
        stepFrames(1);
        EXPECT_EQ(world->getInkWiped(), c.wiped ? 1 : 0) << c.what;
        EXPECT_EQ(childrenOf<Gear4Ink>(*world->getTiledMap()).empty(), c.wiped) << c.what;
        if (!c.wiped) {
            // Only a blot that was not wiped is looked at again, because after a wipe the ink has
            // left the map and its pointer may be dead. The extra second shows that the blot does
            // not go by itself.
            stepSeconds(1);
            EXPECT_NE(ink->getBlotSprite(), nullptr) << c.what << ": the blot stays";
        }
        // Wiping the lesson's blot sends one "showink". Ordinary blots, and a blot that was not
        // wiped, send nothing on this message.
        EXPECT_EQ(lesson.texts, c.isLesson && c.wiped ? std::vector<std::string>{"showink"} : std::vector<std::string>{})
            << c.what;
    }
}

TEST_F(HazardsTest, InkLessonDropsItsBlotInTheMiddleAndTellsTheLesson) {
    GameWorldLayer* world = build(LevelMapText());
    ASSERT_NE(world, nullptr);
    // Starts listening before the lesson begins, so that no message is missed.
    Heard guide(msg::userguide);
    world->firstShowInk();
    stepSeconds(1);
    const std::vector<Gear4Ink*> inks = childrenOf<Gear4Ink>(*world->getTiledMap());
    ASSERT_EQ(inks.size(), 1u);
    EXPECT_TRUE(inks[0]->getShowingGuide());
    // The middle of a 480 x 800 field.
    EXPECT_EQ(inks[0]->getBlotSprite()->getPosition(), eng::Point(240, 400));
    EXPECT_EQ(guide.texts, std::vector<std::string>{"show_ink"});
    // The lesson also leaves the regular ink timer scheduled.
    EXPECT_TRUE(world->isScheduled(&GameWorldLayer::showInkSchedule));
}

// With "moji" 1 every tick drops a blot, each at a new place inside the screen's margins.
TEST_F(HazardsTest, InkTimerDropsBlotsInsideTheScreensMargins) {
    playing(2, 1);
    GameWorldLayer* world = build(LevelMapText().property("moji", "1"));
    ASSERT_NE(world, nullptr);
    // In chapter 2 the first blot falls after 2 s and the next ones follow every 3 s. In 15 s that
    // gives blots at 2, 5, 8, 11 and 14 s, five in all, with a second to spare after the last.
    stepSeconds(2 + 3 * 4 + 1);
    const std::vector<Gear4Ink*> inks = childrenOf<Gear4Ink>(*world->getTiledMap());
    ASSERT_EQ(inks.size(), 5u);
    for (std::size_t i = 0; i < inks.size(); ++i) {
        const eng::Point at = inks[i]->getBlotSprite()->getPosition();
        // Blots keep 170 points from either side, 300 from the bottom and 200 from the top, so x
        // lies in [170, 310) and y in [300, 600).
        EXPECT_TRUE(at.x >= 170 && at.x < 480 - 170 && at.y >= 300 && at.y < 800 - 200) << at.x << ", " << at.y;
        if (i > 0) {
            EXPECT_NE(at, inks[i - 1]->getBlotSprite()->getPosition());
        }
    }
}

// The marked area: columns 5 to 9, rows 10 to 14, i.e. x in [160, 320) and y in (320, 480].
LevelMapText markedArea() {
    LevelMapText map;
    // Columns 5 to 9 run from 5 x 32 = 160 to 10 x 32 = 320. Rows count from the top of the 800
    // point map, so row 10 begins at 800 - 320 = 480 and row 14 ends at 800 - 480 = 320.
    for (int column = 5; column <= 9; ++column)
        for (int row = 10; row <= 14; ++row) map.blackHoleTile(column, row);
    return map;
}

// The open ends differ because rows count downwards: y = 480 still belongs to row 10, but y = 320
// is already row 15. Likewise x = 320 is column 10 and so outside.
bool onMarkedArea(eng::Point at) { return at.x >= 160 && at.x < 320 && at.y > 320 && at.y <= 480; }

// The hole moves in steps, and a step that would take it off the marked tiles is not made. It
// therefore stops short of the edge: from x = 304 it gets to 316, not to 320, which is outside.
// Tilted back in, it can reach x = 160, because that value still belongs to column 5.
TEST_F(HazardsTest, BlackHoleNeverLeavesItsTilesWhateverTheTilt) {
    struct Case {
        const char* what;
        eng::Point drop;
        double x, y;
        eng::Point end;
    } const cases[] = {
        {"east edge, tilted east", {304, 400}, 0.6, 0, {316, 400}},
        {"west edge, tilted west", {176, 400}, -0.6, 0, {164, 400}},
        {"north edge, tilted north", {240, 464}, 0, 0.6, {240, 476}},
        {"south edge, tilted south", {240, 336}, 0, -0.6, {240, 324}},
        {"north-east corner, tilted out", {304, 464}, 0.6, 0.6, {316, 476}},
        {"east edge, tilted back in", {304, 400}, -0.6, 0, {160, 400}},
    };
    for (const Case& c : cases) {
        GameWorldLayer* world = build(markedArea());
        ASSERT_NE(world, nullptr);
        // An accepted drop does more than answer true: it puts the hole on the map, sets the tilt
        // mode to 2 and switches the accelerometer on.
        ASSERT_TRUE(world->isTileCanPutHeidong(c.drop)) << c.what;
        EXPECT_EQ(world->getAccelMode(), 2);
        EXPECT_TRUE(world->isAccelerometerEnabled());
        const eng::Node* hole = world->getTiledMap()->getChildByTag(GameWorldLayer::kBlackHoleTag);
        ASSERT_NE(hole, nullptr);
        EXPECT_EQ(hole->getZOrder(), GameWorldLayer::kBlackHoleZ);
        // Readings are sent one at a time so that each position on the way is checked, not just
        // the last. Forty are enough for the longest path, the 144 points from 304 to 160.
        for (int sample = 0; sample < 40; ++sample) {
            tilt(c.x, c.y, 1);
            ASSERT_TRUE(onMarkedArea(hole->getPosition())) << c.what << " after " << sample + 1;
        }
        EXPECT_NEAR(hole->getPositionX(), c.end.x, 0.01) << c.what;
        EXPECT_NEAR(hole->getPositionY(), c.end.y, 0.01) << c.what;
        hole->getParent()->removeChild(const_cast<eng::Node*>(hole));
    }
}

TEST_F(HazardsTest, BlackHoleGoesAfterFourAndAHalfSecondsAndTheTiltStops) {
    GameWorldLayer* world = build(markedArea());
    ASSERT_NE(world, nullptr);
    ASSERT_TRUE(world->isTileCanPutHeidong({240, 400}));
    // The hole lasts 4.5 s, so it must still be there at 4.4 s and be gone at 4.6 s.
    stepSeconds(4.4);
    EXPECT_NE(world->getTiledMap()->getChildByTag(GameWorldLayer::kBlackHoleTag), nullptr);
    stepSeconds(0.2);
    EXPECT_EQ(world->getTiledMap()->getChildByTag(GameWorldLayer::kBlackHoleTag), nullptr);
    EXPECT_FALSE(world->isAccelerometerEnabled());
}

// The hole stands on road 1; road 2 passes well clear of it.
TEST_F(HazardsTest, BlackHoleSwallowsTheEnemyThatWalksIntoItAndNoOther) {
    waves({{{1, 1, 0}, {2, 1, 0}}});
    LevelMapText map = markedArea();
    // Map objects are given by their corner, so half the 32 point size is taken off to put the
    // centre on the point. Road 1 runs straight down x = 240, through the marked tiles.
    for (const eng::Point& point : {eng::Point(240, 700), eng::Point(240, 150)})
        map.add("waypoint", {"point1", point.x - 16, point.y - 16, 32, 32});
    for (const eng::Point& point : {eng::Point(440, 700), eng::Point(440, 150)})
        map.add("waypoint", {"point2", point.x - 16, point.y - 16, 32, 32});
    GameWorldLayer* world = build(map);
    ASSERT_NE(world, nullptr);
    ASSERT_EQ(world->getEnemyArray()->count(), 2u);
    // The swallowed enemy leaves the enemy array, yet it is still questioned afterwards. The
    // references keep both enemies alive until the end of the test.
    eng::RefPtr<Enemy> onTheRoad = enemyAt(*world, 0);
    eng::RefPtr<Enemy> clear = enemyAt(*world, 1);
    // The drop lies in the top marked row: (800 - 460) / 32 is 10.6, so row 10. The enemy comes
    // down from y = 700 and meets the hole from above.
    ASSERT_TRUE(world->isTileCanPutHeidong({240, 460}));
    // The limit stays just under the hole's life of 4.5 s, so the enemy has to be taken while the
    // hole is still open.
    stepUntil([&] { return onTheRoad->isDead(); }, 4.4);
    EXPECT_TRUE(onTheRoad->isDead());
    EXPECT_EQ(world->getKillCount(), 1);
    ASSERT_EQ(world->getEnemyArray()->count(), 1u);
    EXPECT_EQ(world->getEnemyArray()->objectAtIndex(0), clear.get());
    EXPECT_GT(onTheRoad->getLogicPosition().y, 400) << "taken where it met the hole, not further down";
    stepSeconds(1);
    // Death comes first and the picture goes later, once it has been drawn in. The enemy object
    // itself is still held here, but its sprite is null by now.
    EXPECT_EQ(onTheRoad->getMySprite(), nullptr) << "drawn into the hole and gone";
    EXPECT_FALSE(clear->isDead());
}

TEST_F(HazardsTest, BirdTimerPaysOneOfThreeAmounts) {
    struct Case {
        int roll, amount;
    } const cases[] = {{0, 100}, {3999, 100}, {4000, -200}, {7999, -200}, {8000, 200}, {9998, 200}};
    // The rolls sit on both sides of each border: up to 3999 pays 100, from 4000 to 7999 the
    // amount is -200, and from 8000 on it is 200.
    for (const Case& c : cases) EXPECT_EQ(GameWorldLayer::flyBirdAmount(c.roll), c.amount) << c.roll;
}

TEST_F(HazardsTest, BirdTimerSendsOneBirdAtATime) {
    playing(1, 5);
    GameWorldLayer* world = build(LevelMapText());
    ASSERT_NE(world, nullptr);
    // Several ticks are run because one tick is not relied on to send a bird. Once a bird is on
    // the map, the remaining ticks must not add a second.
    for (int tick = 0; tick < 10; ++tick) world->creatFlyBirds(10);
    const std::vector<Gear4FlyBirds*> birds = childrenOf<Gear4FlyBirds>(*world->getTiledMap());
    ASSERT_EQ(birds.size(), 1u);
    Gear4FlyBirds* bird = birds[0];
    EXPECT_EQ(bird->getUserInfo().kind, 102);
    EXPECT_EQ(bird->getUserInfo().name, "bird");
    const float x = bird->getBindSprite()->getPositionX();
    // The bird waits off screen, either 20 points left of the field or 129 points right of it, at
    // 609.
    EXPECT_TRUE(x == -20 || x == 480 + 129) << x;
    stepSeconds(1.2);
    const float entered = bird->getBindSprite()->getPositionX();
    // After 1.2 s the entry move is over, and the bird is 80 points in from the side it came from.
    EXPECT_TRUE(entered == 80 || entered == 400) << entered;
}

// The gold run's birds cross the map: from the right edge leftwards, or from the left rightwards.
TEST_F(HazardsTest, GoldRunBirdsCrossFromTheirSide) {
    struct Case {
        int direction;
        float startX;
        bool headsLeft;
    } const cases[] = {{1, 500, true}, {0, 0, false}};
    for (const Case& c : cases) {
        GameWorldLayer* world = build(LevelMapText());
        ASSERT_NE(world, nullptr);
        world->creatFlyBirdsMode(c.direction);
        const std::vector<Gear4FlyBirds*> birds = childrenOf<Gear4FlyBirds>(*world->getTiledMap());
        ASSERT_EQ(birds.size(), 1u);
        // The start has to be read before any time passes, since the direction is judged by
        // comparing the later x with it.
        const eng::Point start = birds[0]->getBindSprite()->getPosition();
        EXPECT_EQ(start.x, c.startX);
        EXPECT_TRUE(start.y >= 300 && start.y < 800) << start.y;
        stepSeconds(1);
        EXPECT_EQ(birds[0]->getBindSprite()->getPositionX() < start.x, c.headsLeft) << c.direction;
    }
}

// A wandering bird may climb off the map: it goes without paying, and the timer sends the next.
TEST_F(HazardsTest, BirdThatLeavesTheMapGoesUnpaidAndMakesRoomForTheNext) {
    playing(1, 5);
    GameWorldLayer* world = build(LevelMapText());
    ASSERT_NE(world, nullptr);
    RewardEffects* effects = GameDirector::sharedDirector()->getEffects();
    // Sets the shown amount to 7, a number no bird pays, so that any payment would change it.
    effects->showGoldEffectByFont(world, eng::Point(), 7, 3);
    while (!world->getTiledMap()->getChildByTag(GameWorldLayer::kBirdTag)) world->creatFlyBirds(10);
    eng::Node* sprite = world->getTiledMap()->getChildByTag(GameWorldLayer::kBirdTag);
    // The bird's own flight is stopped first, otherwise its running actions could move it away
    // from the position set next. That position is far above the 800 point high map.
    sprite->stopAllActions();
    sprite->setPosition(240, 2000);
    stepFrames(2);
    EXPECT_EQ(world->getTiledMap()->getChildByTag(GameWorldLayer::kBirdTag), nullptr);
    EXPECT_EQ(effects->getAmount(), 7) << "nothing paid";
    // With the old bird gone its place is free, and one of these ticks sends a new one.
    for (int tick = 0; tick < 10; ++tick) world->creatFlyBirds(10);
    EXPECT_NE(world->getTiledMap()->getChildByTag(GameWorldLayer::kBirdTag), nullptr);
}

TEST_F(HazardsTest, BirdLessonLeadsItsFirstBirdToTheMiddle) {
    playing(1, 4);
    GameWorldLayer* world = build(LevelMapText());
    ASSERT_NE(world, nullptr);
    Heard guide(msg::userguide);
    // On level 1-4 a single tick is enough: the lesson's bird comes at once, and the first-bird
    // flag is cleared in the same call.
    world->creatFlyBirds(10);
    const std::vector<Gear4FlyBirds*> birds = childrenOf<Gear4FlyBirds>(*world->getTiledMap());
    ASSERT_EQ(birds.size(), 1u);
    EXPECT_FALSE(world->isFirstBirdGuide());
    // The flight to the middle is over by 2.1 s. The lesson's message must have been posted
    // exactly once by then.
    stepSeconds(2.1);
    EXPECT_EQ(birds[0]->getBindSprite()->getPosition(), eng::Point(240, 400));
    EXPECT_EQ(guide.texts, std::vector<std::string>{"show_bird"});
}

TEST_F(HazardsTest, MapPlacesWiresCrystalAndThunderCloud) {
    struct Rotation {
        const char* value;  // null: no property
        float degrees;
    } const rotations[] = {{nullptr, 0}, {"false", 0}, {"0", 0}, {"true", 90}, {"1", 90}};
    LevelMapText map;
    for (const Rotation& r : rotations) {
        MapObjectText::Properties properties;
        if (r.value) properties.emplace_back("rotation", r.value);
        // The five wires share one place and differ only in their rotation. A 40 x 20 object with
        // its corner at (0, 600) has its centre at (20, 610), which is where each sprite must
        // stand.
        map.add("gear", {"ware", 0, 600, 40, 20, properties});
    }
    map.add("gear", {"shuijing", 300, 300, 40, 40});
    map.add("collactor", {"leiyun", 100, 500, 40, 40, {{"hp", "3"}}});
    GameWorldLayer* world = build(map);
    ASSERT_NE(world, nullptr);

    const std::vector<Gear4ElectrifiedWire*> wires = childrenOf<Gear4ElectrifiedWire>(*world->getTiledMap());
    ASSERT_EQ(wires.size(), std::size(rotations));
    for (std::size_t i = 0; i < wires.size(); ++i) {
        // Wire and table row are matched by index, so this relies on the map's children keeping
        // the order in which the objects were added.
        EXPECT_EQ(wires[i]->getBindSprite()->getRotation(), rotations[i].degrees) << (rotations[i].value ? rotations[i].value : "none");
        // The map gives the wires no hp, and each still has a life of 100.
        EXPECT_EQ(wires[i]->getLife(), 100);
        EXPECT_EQ(wires[i]->getBindSprite()->getPosition(), eng::Point(20, 610));
    }

    auto* crystal = dynamic_cast<SpriteCrystal*>(world->getTiledMap()->getChildByTag(GameWorldLayer::kCrystalTag));
    ASSERT_NE(crystal, nullptr);
    EXPECT_EQ(crystal->getZOrder(), GameWorldLayer::kCrystalZ);
    EXPECT_EQ(crystal->getPosition(), eng::Point(320, 320));
    EXPECT_EQ(crystal->getCrystalTouchEndDelegate(), world);
    // The crystal takes itself off the map in answer to this message. The crystal pointer is not
    // used after this, as the object may be gone.
    eng::NotificationCenter::shared().postNotification(msg::reward_from_crystal);
    stepSeconds(2);
    EXPECT_EQ(world->getTiledMap()->getChildByTag(GameWorldLayer::kCrystalTag), nullptr) << "smashed";

    // The gear array holds the thundercloud alone: wires and crystal are children of the map but
    // are not listed here.
    ASSERT_EQ(world->getGearArray()->count(), 1u);
    // The cloud is of the same class as the flying birds and is told apart by its kind, 100 where
    // a timer's bird has 102.
    auto* cloud = world->getGearArray()->objectAtIndexAs<Gear4FlyBirds>(0);
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(cloud->getUserInfo().kind, 100);
    EXPECT_NE(cloud->getBody(), nullptr);
    EXPECT_EQ(cloud->getBindSprite()->getPosition(), eng::Point(120, 520));
    EXPECT_EQ(eng::missingAssetCount(), 0);
}

}  // namespace
