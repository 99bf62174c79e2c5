#include "Classes/hud/GuideLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Classes/bot/RunReport.h"
#include "Classes/enemy/Enemy.h"
#include "Classes/hud/GameWorldScene.h"
#include "Classes/hud/WavePreview.h"
#include "Classes/shell/GameApplication.h"
#include "Classes/shell/MessageNames.h"
#include "Classes/shot/SpringBase.h"
#include "Classes/world/GameWorldLayer.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/events/NotificationCenter.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "tests/game/hud/LevelSceneFixture.h"

namespace {

using vorn::test::LevelSceneFixture;

void post(const char* name, const std::string& text) {
    eng::NotificationCenter::shared().postNotification(name, eng::String::create(text));
}

class GuideLayerTest : public LevelSceneFixture {
protected:
    void SetUp() override {
        LevelSceneFixture::SetUp();
        profile().setBoolByTag(ProfileKeys::kFirstGuide.name(1), true);  // a new player on level 1
    }

    static GameProfileConfig& profile() { return *GameDirector::sharedDirector()->getProfileConfig(); }

    static GuideLayer* overlayOf(GameWorldScene* scene) { return scene->getGuideLayer(); }

    static int haltedEnemies(GameWorldScene* scene) {
        const eng::Array& enemies = *scene->getWorldLayer()->getEnemyArray();
        int halted = 0;
        for (std::size_t i = 0; i < enemies.count(); ++i)
            if (enemies.objectAtIndexAs<Enemy>(i)->isHalted()) ++halted;
        return halted;
    }
    static int liveEnemies(GameWorldScene* scene) {
        return static_cast<int>(scene->getWorldLayer()->getEnemyArray()->count());
    }

    eng::Point slingshot(GameWorldScene* scene) const {
        return scene->getWorldLayer()->getSpringBase()->getBasePoint();
    }

    /// A full pull of the slingshot from its base, down and a little aside (straight down fires
    /// nothing), let go after `holdSeconds`.
    void pull(GameWorldScene* scene, float holdSeconds) {
        const eng::Point base = slingshot(scene);
        const eng::Point back = base + eng::Point(-30, -150);
        m_feed.deliver(InputEvent{0, InputEvent::Kind::Down, base.x, base.y});
        stepFrames(1);
        m_feed.deliver(InputEvent{0, InputEvent::Kind::Move, base.x, base.y - 1});
        stepFrames(1);
        m_feed.deliver(InputEvent{0, InputEvent::Kind::Move, back.x, back.y});
        stepSeconds(holdSeconds);
        m_feed.deliver(InputEvent{0, InputEvent::Kind::Up, back.x, back.y});
        stepFrames(1);
    }
    /// Chapter 1's level played for the first time, its mission popup confirmed.
    GameWorldScene* openFirstPlay(int level) {
        playing(1, level);
        profile().setBoolByTag(ProfileKeys::kFirstGuide.name(level), true);
        return openPlayingLevel();
    }
    /// Steps until the scene shows a lesson overlay, at most `seconds`.
    GuideLayer* awaitLesson(GameWorldScene* scene, double seconds) {
        for (double waited = 0; waited < seconds && !overlayOf(scene); waited += 0.1) stepSeconds(0.1);
        return overlayOf(scene);
    }
    int shots(GameWorldScene* scene) const { return scene->getWorldLayer()->getSpringBase()->getShotCount(); }

    // The pull lesson comes 5 s into level 1's first play; the gold-mode lesson with level 3's
    // third wave (called out early here) to one who has never started a gold-mode run.
    GameWorldScene* startGoldModeLevel() {
        playing(1, 3);
        profile().setBoolByTag(ProfileKeys::kIsFirstInThe3GK3Bo.name, true);
        return openPlayingLevel();
    }
    void reachGoldModeLesson(GameWorldScene* scene) { callWavesUntil(scene, 3); }
    static void callWavesUntil(GameWorldScene* scene, int wave) {
        GameWorldLayer* world = scene->getWorldLayer();
        while (world->getWaveIdx() < wave && world->callComingWave()) {
        }
    }
    GameWorldScene* startPullLevel() {
        playing(1, 1);
        profile().setBoolByTag(ProfileKeys::kFirstGuide.name(1), true);
        return openPlayingLevel();
    }
    void reachPullLesson(GameWorldScene*) { stepSeconds(5.1); }

    // What each lesson asks for, and whether it has been done.
    void pullOnce(GameWorldScene* scene) { pull(scene, 0.1f); }
    void tapGoldModeButton(GameWorldScene*) { tap(kGoldModeButton); }
    bool shotOnce(GameWorldScene* scene) const { return shots(scene) == 1; }
    bool goldModeExplained(GameWorldScene*) const {
        return RunReport::screenName(eng::Director::shared().getRunningScene()) == "GuidePopLayer";
    }

    /// A lesson: its level opened to play as on a first play, the moment in it the lesson comes,
    /// the touch that does what it asks, and whether that touch has done it.
    struct LessonCase {
        const char* name;
        GameWorldScene* (GuideLayerTest::*start)();
        void (GuideLayerTest::*reach)(GameWorldScene*);
        void (GuideLayerTest::*follow)(GameWorldScene*);
        bool (GuideLayerTest::*followed)(GameWorldScene*) const;
    };
    static constexpr LessonCase kPullLesson{"pull", &GuideLayerTest::startPullLevel, &GuideLayerTest::reachPullLesson,
                                            &GuideLayerTest::pullOnce, &GuideLayerTest::shotOnce};
    static constexpr LessonCase kGoldModeLesson{"gold mode", &GuideLayerTest::startGoldModeLevel,
                                                &GuideLayerTest::reachGoldModeLesson,
                                                &GuideLayerTest::tapGoldModeButton, &GuideLayerTest::goldModeExplained};
    GameWorldScene* openLesson(const LessonCase& lesson) {
        GameWorldScene* scene = (this->*lesson.start)();
        if (scene) (this->*lesson.reach)(scene);
        return scene;
    }

    static constexpr eng::Point kPauseButton{455, 775};
    static constexpr eng::Point kGoldModeButton{50, 760};  // the magnet at the top left
    static constexpr eng::Point kExplanationOk{240, 230};
};

// The first play of level 1: the slingshot and the pause button are locked from the start; 5 s
// into play the enemies stop and the overlay lights the slingshot, which then alone answers; the
// pull ends the lesson and the enemies walk on one after another, 2 s apart.
TEST_F(GuideLayerTest, ThePullLessonLocksEverythingButTheSlingshotUntilThePull) {
    GameWorldScene* scene = openPlayingLevel();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(GameWorldScene::g_isCanTouchBtn);
    EXPECT_FALSE(profile().getBoolByTag(ProfileKeys::kFirstGuide.name(1)));
    pull(scene, 0.1f);
    EXPECT_EQ(shots(scene), 0) << "the slingshot waits for its lesson";

    stepSeconds(5.1);
    GuideLayer* guide = overlayOf(scene);
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->getZOrder(), GuideLayer::kZ);
    EXPECT_EQ(guide->getGuideInfo().type, 0);
    EXPECT_FLOAT_EQ(guide->getGuideInfo().radius, 120);
    EXPECT_NEAR(guide->getGuideInfo().centre.x, slingshot(scene).x, 0.01);
    EXPECT_NEAR(guide->getGuideInfo().centre.y, slingshot(scene).y, 0.01);
    ASSERT_GT(liveEnemies(scene), 1);
    EXPECT_EQ(haltedEnemies(scene), liveEnemies(scene));

    tap(kPauseButton);
    EXPECT_EQ(RunReport::screenName(eng::Director::shared().getRunningScene()), "GameWorldScene");

    pull(scene, 0.1f);
    EXPECT_EQ(shots(scene), 1);
    EXPECT_EQ(overlayOf(scene), nullptr);
    EXPECT_TRUE(GameWorldScene::g_isCanTouchBtn);
    const int enemies = liveEnemies(scene);
    EXPECT_EQ(haltedEnemies(scene), enemies - 1) << "the first one walks on at once";
    stepSeconds(2.05);
    EXPECT_EQ(haltedEnemies(scene), enemies - 2);
    stepSeconds(2.0 * enemies);
    EXPECT_EQ(haltedEnemies(scene), 0);
}

// The pull-and-hold lesson takes no quick shot; a pull held until the stone is charged ends it.
TEST_F(GuideLayerTest, TheHoldLessonEndsOnlyWithAChargedShot) {
    GameWorldScene* scene = openLesson(kPullLesson);
    ASSERT_NE(scene, nullptr);
    pull(scene, 0.1f);
    ASSERT_EQ(overlayOf(scene), nullptr);
    stepSeconds(2);  // the next stone is on the pouch

    post(msg::userguide, "pullandhold");
    ASSERT_NE(overlayOf(scene), nullptr);
    EXPECT_EQ(overlayOf(scene)->getGuideInfo().type, 1);
    stepSeconds(GuideLayer::kShrinkSeconds + 0.05);
    pull(scene, 0.1f);
    EXPECT_EQ(shots(scene), 1) << "a quick pull is no charged shot";
    EXPECT_NE(overlayOf(scene), nullptr);
    EXPECT_FALSE(GameWorldScene::g_isCanTouchBtn);
    stepSeconds(1);
    pull(scene, 1.0f);
    EXPECT_EQ(shots(scene), 2);
    EXPECT_EQ(overlayOf(scene), nullptr);
    EXPECT_TRUE(GameWorldScene::g_isCanTouchBtn);
}

// The back key does nothing to a lesson, and the app going to the background (a finger down on
// the lit control) and back leaves it where it stood: what it asks for still ends it, and the
// player is never left locked.
TEST_F(GuideLayerTest, ALessonOutlivesTheBackKeyAndTheBackground) {
    GameApplication app([] { return eng::Scene::create(); });
    ASSERT_TRUE(app.run());  // launched, so that it can go to the background
    for (const LessonCase& c : {kPullLesson, kGoldModeLesson}) {
        SCOPED_TRACE(c.name);
        GameWorldScene* scene = openLesson(c);
        ASSERT_NE(scene, nullptr);
        GuideLayer* guide = overlayOf(scene);
        ASSERT_NE(guide, nullptr);
        m_feed.deliver(InputEvent{0, InputEvent::Kind::Back, 0, 0});
        stepFrames(1);
        const eng::Point lit = guide->getGuideInfo().centre;
        m_feed.deliver(InputEvent{0, InputEvent::Kind::Down, lit.x, lit.y});
        m_feed.deliver(InputEvent{0, InputEvent::Kind::Background, 0, 0});
        EXPECT_FALSE(eng::Director::shared().isAnimating());
        stepFrames(3);
        m_feed.deliver(InputEvent{0, InputEvent::Kind::Foreground, 0, 0});
        EXPECT_TRUE(eng::Director::shared().isAnimating());
        stepSeconds(1);
        ASSERT_NE(overlayOf(scene), nullptr);
        EXPECT_FALSE((this->*c.followed)(scene));

        (this->*c.follow)(scene);
        EXPECT_EQ(overlayOf(scene), nullptr);
        EXPECT_TRUE(GameWorldScene::g_isCanTouchBtn);
        EXPECT_TRUE((this->*c.followed)(scene));
    }
}

// A lesson is shown once: the next play, even after leaving in the middle of it, has none when
// it comes to the lesson's moment.
TEST_F(GuideLayerTest, ALessonSeenIsNeverShownAgain) {
    for (const LessonCase& c : {kPullLesson, kGoldModeLesson}) {
        SCOPED_TRACE(c.name);
        GameWorldScene* first = openLesson(c);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(overlayOf(first), nullptr);
        GameWorldScene::g_replaceWhichScene = 0;  // restarted in the middle of it
        stepSeconds(GameWorldScene::kSwitchFadeSeconds + 0.1);
        GameWorldScene* again = GameWorldScene::g_GameWorldScene;
        ASSERT_NE(again, first);
        stepSeconds(GameWorldScene::kLoadDelay + 0.1);
        EXPECT_TRUE(GameWorldScene::g_isCanTouchBtn);
        confirmMissions(again);
        (this->*c.reach)(again);
        EXPECT_EQ(overlayOf(again), nullptr);
        EXPECT_EQ(haltedEnemies(again), 0);
        pull(again, 0.1f);
        EXPECT_EQ(shots(again), 1);
    }
}

// Level 3's third wave stands still under a light on the gold-mode button, for a player who has
// never started a gold-mode run and only once: not in the second wave, not on another level,
// not once seen, not once gold mode has been used.
TEST_F(GuideLayerTest, TheGoldModeLessonComesOnceWithLevelThreesThirdWave) {
    struct Case {
        const char* name;
        int level;
        int wave;
        bool unseen;
        bool goldModeUnused;
        bool shows;
    };
    const Case cases[] = {
        {"third wave", 3, 3, true, true, true},
        {"second wave", 3, 2, true, true, false},
        {"seen", 3, 3, false, true, false},
        {"gold mode used", 3, 3, true, false, false},
        {"level 4", 4, 3, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        playing(1, c.level);
        profile().setBoolByTag(ProfileKeys::kIsFirstInThe3GK3Bo.name, c.unseen);
        profile().setBoolByTag(ProfileKeys::kIsGoldModeGuide.name, c.goldModeUnused);
        GameWorldScene* scene = openPlayingLevel();
        ASSERT_NE(scene, nullptr);
        callWavesUntil(scene, c.wave);
        ASSERT_EQ(scene->getWorldLayer()->getWaveIdx(), c.wave);
        ASSERT_GT(liveEnemies(scene), 0);
        EXPECT_EQ(haltedEnemies(scene), c.shows ? liveEnemies(scene) : 0);
        EXPECT_EQ(scene->getWorldLayer()->isGuideWave(), c.shows);
        GuideLayer* guide = overlayOf(scene);
        ASSERT_EQ(guide != nullptr, c.shows);
        if (!guide) continue;
        EXPECT_FALSE(profile().getBoolByTag(ProfileKeys::kIsFirstInThe3GK3Bo)) << "stored as seen at once";
        EXPECT_EQ(guide->getZOrder(), GuideLayer::kZ);
        EXPECT_EQ(guide->getGuideInfo().type, 2);
        EXPECT_FLOAT_EQ(guide->getGuideInfo().radius, 40);
        EXPECT_EQ(guide->getGuideInfo().centre, kGoldModeButton);
    }
}

// While the gold-mode lesson shows only the gold-mode button answers: the slingshot, the pause
// button, the wave call and the shake rest. Its tap ends the lesson, the wave walks on at once,
// and it is the booster's first tap: the explanation, whose OK starts the run.
TEST_F(GuideLayerTest, TheGoldModeLessonLetsOnlyTheGoldModeButtonAnswer) {
    GameWorldScene* scene = openLesson(kGoldModeLesson);
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(overlayOf(scene), nullptr);
    const auto* shake = dynamic_cast<eng::MenuItem*>(scene->getHudMenu()->getChildByTag(GameWorldScene::kShakeTag));
    ASSERT_NE(shake, nullptr);
    stepSeconds(GuideLayer::kShrinkSeconds + 0.05);  // the light has closed onto the button
    pull(scene, 0.1f);
    EXPECT_EQ(shots(scene), 0);
    tap(kPauseButton);
    EXPECT_EQ(RunReport::screenName(eng::Director::shared().getRunningScene()), "GameWorldScene");
    EXPECT_FALSE(scene->getWavePreview()->callNow());
    EXPECT_FALSE(shake->isEnabled());

    tap(kGoldModeButton);
    EXPECT_EQ(overlayOf(scene), nullptr);
    EXPECT_FALSE(scene->getWorldLayer()->isGuideWave());
    EXPECT_EQ(haltedEnemies(scene), 0);
    EXPECT_TRUE(GameWorldScene::g_isCanTouchBtn);
    EXPECT_TRUE(scene->getWorldLayer()->getSpringBase()->canTouch());
    EXPECT_TRUE(shake->isEnabled());
    ASSERT_TRUE(goldModeExplained(scene));
    EXPECT_FALSE(profile().getBoolByTag(ProfileKeys::kIsGoldModeGuide));
    tap(kExplanationOk);
    EXPECT_TRUE(GameWorldScene::m_isGoldMode);
    EXPECT_NE(GameWorldScene::g_GameWorldScene, scene) << "the gold-mode run's own scene";
}

// The first play of level 4 holds the slingshot until the first bird has flown to the middle and
// its lesson has closed by itself; then everything answers again.
TEST_F(GuideLayerTest, TheFirstBirdOfLevelFourBringsItsLessonAndThenFreesThePlayer) {
    GameWorldScene* scene = openFirstPlay(4);
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(GameWorldScene::g_isCanTouchBtn);
    pull(scene, 0.1f);
    EXPECT_EQ(shots(scene), 0);
    GuideLayer* guide = awaitLesson(scene, 15);
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->getGuideInfo().type, 4);
    EXPECT_EQ(guide->getGuideInfo().centre, eng::Point(240, 400));
    stepSeconds(GuideLayer::kShrinkSeconds + GuideLayer::kBirdLessonSeconds + 0.1);
    EXPECT_EQ(overlayOf(scene), nullptr);
    EXPECT_TRUE(GameWorldScene::g_isCanTouchBtn);
    EXPECT_EQ(haltedEnemies(scene), 0);
    pull(scene, 0.1f);
    EXPECT_EQ(shots(scene), 1);
}

// The first play of level 5 freezes the level on its first ink blot; wiping it ends the lesson,
// and the level and every control run again.
TEST_F(GuideLayerTest, WipingTheFirstInkOfLevelFiveEndsItsLesson) {
    GameWorldScene* scene = openFirstPlay(5);
    ASSERT_NE(scene, nullptr);
    GuideLayer* guide = awaitLesson(scene, 10);
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->getGuideInfo().type, 5);
    EXPECT_TRUE(scene->isInkLessonPending());
    const eng::Point ink = guide->getGuideInfo().centre;
    m_feed.deliver(InputEvent{0, InputEvent::Kind::Down, ink.x - 60, ink.y});
    stepFrames(1);
    for (float x = -60; x <= 60; x += 10) {
        m_feed.deliver(InputEvent{0, InputEvent::Kind::Move, ink.x + x, ink.y});
        stepFrames(1);
    }
    m_feed.deliver(InputEvent{0, InputEvent::Kind::Up, ink.x + 60, ink.y});
    stepFrames(1);
    EXPECT_EQ(overlayOf(scene), nullptr);
    EXPECT_FALSE(scene->isInkLessonPending());
    EXPECT_TRUE(GameWorldScene::g_isCanTouchBtn);
    stepSeconds(1);
    pull(scene, 0.1f);
    EXPECT_EQ(shots(scene), 1);
}

// The lessons that a tap on the item bar ends: each tap ends only its own level's lesson, once,
// and lets the enemies walk on at once; the tuhao slot also lets ink and birds come again.
TEST_F(GuideLayerTest, AnItemTapEndsOnlyItsOwnLevelsLessonOnce) {
    struct Case {
        int level;
        const char* step;
        int type;
        bool (*tap)(GameWorldScene*);
    };
    const Case cases[] = {
        {2, "show_dapang", 3, [](GameWorldScene* s) { return s->endStoneLesson(0); }},
        {3, "click_tools", 2, [](GameWorldScene* s) { return s->endShakeLesson(); }},
        {6, "showtuhao", 6, [](GameWorldScene* s) { return s->endStoneLesson(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        playing(1, c.level);
        GameWorldScene* scene = openPlayingLevel();
        ASSERT_NE(scene, nullptr);
        GameWorldScene::isCanInk = false;
        post(msg::userguide, c.step);
        ASSERT_NE(overlayOf(scene), nullptr);
        EXPECT_EQ(overlayOf(scene)->getGuideInfo().type, c.type);
        EXPECT_FALSE(GameWorldScene::g_isCanTouchBtn);
        EXPECT_FALSE(scene->endInkLesson()) << "another level's lesson";
        ASSERT_TRUE(c.tap(scene));
        EXPECT_EQ(overlayOf(scene), nullptr);
        EXPECT_TRUE(GameWorldScene::g_isCanTouchBtn);
        EXPECT_EQ(haltedEnemies(scene), 0);
        EXPECT_EQ(GameWorldScene::isCanInk, c.level == 6);
        EXPECT_FALSE(c.tap(scene)) << "the tap works as usual from now on";
        GameWorldScene::isCanInk = true;
    }
}

// The bird lesson closes by itself after about 4.25 s and frees everything; a step of another
// name only gives the HUD menu back.
TEST_F(GuideLayerTest, TheBirdLessonEndsByItselfAndUnknownStepsOnlyFreeTheMenu) {
    profile().setBoolByTag(ProfileKeys::kFirstGuide.name(1), false);
    GameWorldScene* scene = openPlayingLevel();
    ASSERT_NE(scene, nullptr);
    scene->set_menu_enable_false();
    post(msg::userguide, "no_such_step");
    EXPECT_EQ(overlayOf(scene), nullptr);
    EXPECT_TRUE(scene->getHudMenu()->isEnabled());
    EXPECT_EQ(haltedEnemies(scene), liveEnemies(scene)) << "halted until a release";

    post(msg::userguide, "show_bird");
    ASSERT_NE(overlayOf(scene), nullptr);
    EXPECT_EQ(overlayOf(scene)->getGuideInfo().type, 4);
    EXPECT_EQ(overlayOf(scene)->getHand(), nullptr);
    EXPECT_FALSE(GameWorldScene::g_isCanTouchBtn);
    stepSeconds(4.1);
    EXPECT_NE(overlayOf(scene), nullptr);
    stepSeconds(0.3);
    EXPECT_EQ(overlayOf(scene), nullptr);
    EXPECT_TRUE(GameWorldScene::g_isCanTouchBtn);
    EXPECT_EQ(haltedEnemies(scene), 0);
}

// The ink lesson's hand wipes to and fro across the spot.
TEST_F(GuideLayerTest, TheInkLessonsHandWipesAcrossTheSpot) {
    const eng::Point centre(240, 400);
    runScene(eng::Scene::create());
    GuideLayer* guide = GuideLayer::createLayer(GuideInfo{centre, 5, 80});
    ASSERT_NE(guide, nullptr);
    eng::Director::shared().getRunningScene()->addChild(guide, GuideLayer::kZ);
    ASSERT_NE(guide->getHand(), nullptr);
    EXPECT_EQ(guide->getHand()->getPosition(), centre + eng::Point(-50, 0));
    stepSeconds(0.5);
    EXPECT_NEAR(guide->getHand()->getPositionX(), centre.x + 50, 3);  // within a frame of the turn
    EXPECT_NEAR(guide->getHand()->getPositionY(), centre.y, 3);
}

// A hand that asks for a tap leaves the control it points at readable: it hangs below it with
// its fingertip at the control's edge (above it, pointing down, at the foot of the screen), on
// the screen (nudged in from its side), and taps towards it and back.
TEST_F(GuideLayerTest, ATappingHandPointsAtItsControlWithoutHidingIt) {
    const struct {
        const char* what;
        eng::Point centre;
        int type;
        bool fromAbove;
    } cases[] = {
        {"the gold-mode button at the top left", {50, 760}, 2, false},
        {"a control mid-screen", {240, 400}, 2, false},
        {"the shake button in the bottom corner", {32, 32}, 2, true},
        {"the shake button above the waiting stones", {32, 112}, 2, true},
        {"a stone slot by the slingshot", {292, 70}, 3, true},
    };
    runScene(eng::Scene::create());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GuideLayer* guide = GuideLayer::createLayer(GuideInfo{c.centre, c.type, 50});
        ASSERT_NE(guide, nullptr);
        eng::Director::shared().getRunningScene()->addChild(guide, GuideLayer::kZ);
        const eng::Sprite* hand = guide->getHand();
        ASSERT_NE(hand, nullptr);
        // The control's middle: a 40-point square round the spot.
        const eng::Rect control(c.centre.x - 20, c.centre.y - 20, 40, 40);
        float nearest = 1e9f, farthest = 0;
        for (int frame = 0; frame < 45; ++frame) {
            const eng::Rect box = hand->getBoundingBox();
            EXPECT_FALSE(box.intersectsRect(control)) << "frame " << frame;
            EXPECT_TRUE(box.minX() >= 0 && box.maxX() <= 480 && box.minY() >= 0 && box.maxY() <= 800)
                << "on the screen, frame " << frame;
            EXPECT_NEAR(box.midX(), c.centre.x, 4) << "frame " << frame;
            EXPECT_EQ(box.midY() > c.centre.y, c.fromAbove) << "frame " << frame;
            EXPECT_EQ(hand->isFlipY(), c.fromAbove);
            const float gap = std::fabs(box.midY() - c.centre.y);
            nearest = std::min(nearest, gap);
            farthest = std::max(farthest, gap);
            stepFrames(1);
        }
        EXPECT_GT(farthest - nearest, 8) << "it taps";
        guide->removeFromParentAndCleanup(true);
    }
}

}  // namespace
