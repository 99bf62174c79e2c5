#include "Classes/hud/GameWorldScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Classes/bot/RunReport.h"
#include "Classes/shell/MessageNames.h"
#include "Classes/shell/RoleData.h"
#include "Classes/shell/SoundConfig.h"
#include "Classes/world/GameWorldLayer.h"
#include "engine/base/Random.h"
#include "engine/base/String.h"
#include "engine/events/NotificationCenter.h"
#include "engine/graphics/LabelAtlas.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "engine/io/FileUtils.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Widget.h"
#include "tests/game/hud/LevelSceneFixture.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using vorn::test::LevelSceneFixture;

void post(const char* name, const std::string& text) {
    eng::NotificationCenter::shared().postNotification(name, eng::String::create(text));
}

// The character-map labels of the scene, in child order: the gold label first, then the wave
// label and the waves' total.
std::vector<std::string> labelTexts(const eng::Node* scene) {
    std::vector<std::string> texts;
    for (const eng::Node* child : scene->getChildren())
        if (const auto* label = dynamic_cast<const eng::LabelAtlas*>(child)) texts.push_back(label->getString());
    return texts;
}

eng::Point pauseButton(GameWorldScene* scene) {
    const eng::Node* item = scene->getHudMenu()->getChildByTag(GameWorldScene::kPauseItemTag);
    return item->getParent()->convertToWorldSpace(item->getPosition());
}

std::string runningScreen() { return RunReport::screenName(eng::Director::shared().getRunningScene()); }

class GameWorldSceneTest : public LevelSceneFixture {};

// The loading layer covers the level for 3 s; the whole level is built in one frame behind it,
// and the layer goes the frame after.
TEST_F(GameWorldSceneTest, BuildsTheLevelBehindTheLoadingLayerAfterThreeSeconds) {
    GameWorldScene* scene = openLevel();
    ASSERT_NE(scene, nullptr);
    const eng::Node* loading = scene->getChildByTag(GameWorldScene::kLoadLayerTag);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getZOrder(), GameWorldScene::kLoadLayerZ);

    stepSeconds(2.9);
    EXPECT_EQ(scene->getWorldLayer(), nullptr);
    int frames = 0;
    while (!scene->getWorldLayer() && frames < 30) {
        stepFrames(1);
        ++frames;
    }
    ASSERT_NE(scene->getWorldLayer(), nullptr);
    EXPECT_EQ(scene->getWorldLayer()->getZOrder(), GameWorldScene::kWorldZ);
    EXPECT_NE(scene->getChildByTag(GameWorldScene::kLoadLayerTag), nullptr);
    stepFrames(1);
    EXPECT_EQ(scene->getChildByTag(GameWorldScene::kLoadLayerTag), nullptr);

    EXPECT_EQ(scene->getLevelName(), "1-1");
    EXPECT_EQ(scene->getWaveTotal(), 2);  // wave/scheme1/wave1_1.plist
    const std::vector<std::string> texts = labelTexts(scene);
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 3),
              (std::vector<std::string>{"00000", "1", "2"}));  // wave 1 of 2 on screen
    EXPECT_EQ(eng::missingAssetCount(), 0);
}

// A level whose wave script is missing still opens, with no waves; the fault is reported once,
// naming the file, and counted.
TEST_F(GameWorldSceneTest, ALevelWithoutItsWaveScriptStillOpens) {
    vorn::test::TempDir extra;
    fs::create_directories(extra.path() / "maps" / "scheme2");
    for (const char* file : {"map1_1.tmx", "level_meadow.png"}) {
        const std::string shipped = eng::FileUtils::shared().fullPathForFilename(std::string("maps/scheme1/") + file);
        ASSERT_FALSE(shipped.empty()) << file;
        fs::copy_file(shipped, extra.path() / "maps" / "scheme2" / (file == std::string("map1_1.tmx") ? "map2_1.tmx" : file));
    }
    std::vector<std::string> paths{extra.path().string()};
    paths.insert(paths.end(), m_usualSearchPaths.paths().begin(), m_usualSearchPaths.paths().end());
    eng::FileUtils::shared().setSearchPaths(paths);
    playing(2, 1);

    GameWorldScene* scene = openBuiltLevel();
    ASSERT_NE(scene, nullptr);
    stepFrames(2);
    EXPECT_NE(scene->getWorldLayer(), nullptr);
    EXPECT_EQ(scene->getLevelName(), "2-1");
    EXPECT_EQ(scene->getWaveTotal(), 0);
    EXPECT_EQ(eng::missingAssetCount(), 1) << m_log.text();
    EXPECT_TRUE(m_log.anyContaining("wave/scheme2/wave2_1.plist")) << m_log.text();
}

// A level whose map cannot be read opens without its world and says so; nothing of its first
// play is used up: its lesson and its missions wait for the level once it can be built.
TEST_F(GameWorldSceneTest, ALevelWithoutItsWorldKeepsItsFirstPlay) {
    vorn::test::TempDir extra;
    fs::create_directories(extra.path() / "maps" / "scheme1");
    fs::copy_file(std::string(VORN_TEST_FIXTURES) + "/bad-files/flat-tiles.tmx", extra.path() / "maps" / "scheme1" / "map1_1.tmx");
    std::vector<std::string> paths{extra.path().string()};
    paths.insert(paths.end(), m_usualSearchPaths.paths().begin(), m_usualSearchPaths.paths().end());
    eng::FileUtils::shared().setSearchPaths(paths);
    const ProfileKeys::BoolKey firstPlay{"firstGuid1", ProfileKeys::kFirstGuide.defaultValue};
    GameDirector::sharedDirector()->getProfileConfig()->setBoolByTag(firstPlay.name, true);

    GameWorldScene* scene = openBuiltLevel();
    ASSERT_NE(scene, nullptr);
    stepSeconds(GameWorldScene::kMissionDelay + 1);
    EXPECT_EQ(scene->getWorldLayer(), nullptr);
    EXPECT_EQ(eng::Director::shared().getRunningScene(), scene->getParent()) << "no mission popup over it";
    EXPECT_TRUE(GameDirector::sharedDirector()->getProfileConfig()->getBoolByTag(firstPlay));
    EXPECT_EQ(eng::missingAssetCount(), 1) << m_log.text();
    EXPECT_TRUE(m_log.anyContaining("maps/scheme1/map1_1.tmx")) << m_log.text();
}

// Gold changes arrive as signed text; the HUD and the wallet never go below 0, and outside gold
// mode the level's net change adds up every delta.
TEST_F(GameWorldSceneTest, GoldDeltasMoveTheHudAndTheWallet) {
    RoleData& wallet = *GameDirector::sharedDirector()->getRoleData();
    wallet.setRoleGoldNum(100);
    struct Step {
        const char* delta;
        int gold;
        const char* label;
        int net;
    };
    const Step steps[] = {
        {"50", 150, "00150", 50},
        {"-50", 100, "00100", 0},
        {"-500", 0, "00000", -500},
        {"7", 7, "00007", -493},
    };
    GameWorldScene* scene = openBuiltLevel();
    ASSERT_NE(scene, nullptr);
    for (const Step& step : steps) {
        post(msg::gold_num_tag, step.delta);
        EXPECT_EQ(scene->getGoldNum(), step.gold) << step.delta;
        EXPECT_EQ(wallet.getRoleGoldNum(), step.gold) << step.delta;
        EXPECT_EQ(labelTexts(scene).front(), step.label) << step.delta;
        EXPECT_EQ(GameWorldScene::g_totelGoldNum, step.net) << step.delta;
    }
}

TEST_F(GameWorldSceneTest, TheLastWaveBringsItsBannerAndSoundOnce) {
    GameWorldScene* scene = openPlayingLevel();
    ASSERT_NE(scene, nullptr);
    const std::string finalWave = SoundConfig::getEffectByTag(EFFECT_FINAL_WAVE);

    post(msg::change_waves, "1");
    EXPECT_EQ(scene->getShownWave(), 1);
    EXPECT_EQ(timesPlayed(finalWave), 0);

    post(msg::change_waves, "2");
    EXPECT_EQ(scene->getShownWave(), 2);
    EXPECT_EQ(timesPlayed(finalWave), 1);
    const auto banner = [scene] {
        for (const eng::Node* child : scene->getChildren())
            if (child->getZOrder() == GameWorldScene::kBannerZ && dynamic_cast<const eng::Sprite*>(child)) return child;
        return static_cast<const eng::Node*>(nullptr);
    }();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->isVisible());
    stepSeconds(1.6);
    EXPECT_NEAR(banner->getPositionY(), 400, 1);  // it has bounced down to the middle
    stepSeconds(1.6);
    EXPECT_FALSE(banner->isVisible());
}

TEST_F(GameWorldSceneTest, AGoldRunIgnoresWaveMessages) {
    GameWorldScene::m_isGoldMode = true;
    GameWorldScene* scene = openBuiltLevel();
    ASSERT_NE(scene, nullptr);
    post(msg::change_waves, "2");
    EXPECT_EQ(scene->getShownWave(), 0);
    EXPECT_EQ(timesPlayed(SoundConfig::getEffectByTag(EFFECT_FINAL_WAVE)), 0);
    EXPECT_EQ(scene->getLevelName(), "gold");
    post(msg::gold_num_tag, "30");
    EXPECT_EQ(GameWorldScene::g_totelGoldNum, 0);
}

// The Vorn's death and the gold map's clock both end the level as lost.
TEST_F(GameWorldSceneTest, ALossIsWhatTheReportSays) {
    for (const char* message : {msg::lost_in_game, msg::timeup}) {
        GameWorldScene* scene = openBuiltLevel();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(RunReport::ofRunningGame(1, 2).result, "playing");
        eng::NotificationCenter::shared().postNotification(message);
        const RunReport report = RunReport::ofRunningGame(300, 1234);
        EXPECT_EQ(report.scene, "GameWorldScene") << message;
        EXPECT_EQ(report.level, "1-1") << message;
        EXPECT_EQ(report.result, "lost") << message;
        EXPECT_EQ(report.vornLife, 10) << message;
        EXPECT_EQ(report.waves, 2) << message;
        EXPECT_EQ(report.frames, 300) << message;
        EXPECT_EQ(report.seed, 1234) << message;
    }
}

// Taps on the HUD reach the pause popup, its menu button and the question behind it, the way a
// player's finger or an --input file does.
TEST_F(GameWorldSceneTest, PauseGoesOnOrBackToTheMenus) {
    GameWorldScene* scene = openPlayingLevel();
    ASSERT_NE(scene, nullptr);
    stepFrames(2);
    const eng::Point pause = pauseButton(scene);
    const eng::Point goOn(240, 482), menu(240, 262), yes(160, 350), no(320, 350);

    tap(pause);
    EXPECT_EQ(runningScreen(), "PauseGameLayer");
    EXPECT_FALSE(scene->isRunning());
    tap(goOn);
    EXPECT_EQ(runningScreen(), "GameWorldScene");
    EXPECT_TRUE(scene->isRunning());

    tap(pause);
    tap(menu);
    tap(no);  // the question goes, the popup stays
    EXPECT_EQ(runningScreen(), "PauseGameLayer");
    tap(menu);
    tap(yes);
    stepSeconds(GameWorldScene::kSwitchFadeSeconds + 0.1);
    EXPECT_TRUE(menusShow());
    EXPECT_EQ(GameWorldScene::g_GameWorldScene, nullptr);
}

// The sound button of the pause popup switches the level's tune off and on, remembers it, and the
// "off" bar shows exactly while the sound is off, also when the popup opens again.
TEST_F(GameWorldSceneTest, ThePauseSoundButtonSwitchesTheTune) {
    GameWorldScene* scene = openPlayingLevel();
    ASSERT_NE(scene, nullptr);
    stepFrames(2);
    GameProfileConfig& profile = *GameDirector::sharedDirector()->getProfileConfig();
    const eng::Point sound(240, 382), goOn(240, 482);
    const auto offBarShows = [] {
        return eng::findWidget(eng::Director::shared().getRunningScene(), "ImageView_shengyin_guan")->isVisible();
    };
    ASSERT_TRUE(eng::AudioEngine::shared().isBackgroundMusicPlaying());

    // Each time: the popup opens showing the sound as it stands, and one press switches it.
    for (const bool turnsOff : {true, false}) {
        tap(pauseButton(scene));
        EXPECT_EQ(offBarShows(), !turnsOff);
        tap(sound);
        EXPECT_EQ(eng::AudioEngine::shared().isBackgroundMusicPlaying(), !turnsOff);
        EXPECT_EQ(profile.getBoolByTag(ProfileKeys::kSoundOff), turnsOff);
        EXPECT_EQ(offBarShows(), turnsOff);
        tap(goOn);
    }
}

// While the lessons hold the HUD, the pause button does nothing.
TEST_F(GameWorldSceneTest, TheHeldPauseButtonDoesNothing) {
    GameWorldScene* scene = openPlayingLevel();
    ASSERT_NE(scene, nullptr);
    stepFrames(2);
    GameWorldScene::g_isCanTouchBtn = false;
    tap(pauseButton(scene));
    EXPECT_EQ(runningScreen(), "GameWorldScene");
}

// A popup asks for 0 or 1 by the static switch; the next frame of the level fades into a new
// level scene of the level the profile names.
TEST_F(GameWorldSceneTest, ARestartFadesIntoANewLevelScene) {
    GameWorldScene* first = openPlayingLevel();
    ASSERT_NE(first, nullptr);
    struct Case {
        int request;
        int level;  // what the popup left in the profile
    };
    for (const Case c : {Case{0, 1}, Case{1, 2}}) {
        GameWorldScene* before = GameWorldScene::g_GameWorldScene;
        playing(1, c.level);
        GameWorldScene::g_replaceWhichScene = c.request;
        stepFrames(1);
        EXPECT_EQ(GameWorldScene::g_replaceWhichScene, -1);
        stepSeconds(GameWorldScene::kSwitchFadeSeconds + 0.1);
        GameWorldScene* after = GameWorldScene::g_GameWorldScene;
        ASSERT_NE(after, nullptr);
        EXPECT_NE(after, before);
        EXPECT_EQ(runningScreen(), "GameWorldScene");
        stepSeconds(GameWorldScene::kLoadDelay + 0.1);
        EXPECT_EQ(after->getLevelName(), "1-" + std::to_string(c.level));
        confirmMissions(after);
    }
}

// Clouds only look: a burst of them rolls nothing the game's rules would roll.
TEST_F(GameWorldSceneTest, CloudsLeaveTheGameRollsAlone) {
    GameWorldScene* scene = openBuiltLevel();
    ASSERT_NE(scene, nullptr);
    eng::random::seed(7);
    const long expected = eng::random::next();
    eng::random::seed(7);
    scene->fly_cloud();
    EXPECT_EQ(eng::random::next(), expected);

    const eng::SpriteBatchNode* clouds = nullptr;
    for (const eng::Node* child : scene->getChildren())
        if (child->getZOrder() == GameWorldScene::kCloudZ) clouds = dynamic_cast<const eng::SpriteBatchNode*>(child);
    ASSERT_NE(clouds, nullptr);
    const int burst = clouds->getChildrenCount();
    EXPECT_GE(burst, 2);  // two or three rows of one to three clouds
    EXPECT_LE(burst, 9);
}

TEST_F(GameWorldSceneTest, BannersPassAndGo) {
    GameWorldScene* scene = openPlayingLevel();
    ASSERT_NE(scene, nullptr);
    stepSeconds(4.1);  // the banner of the confirmed mission popup has crossed
    const int before = scene->getChildrenCount();
    eng::NotificationCenter::shared().postNotification(msg::show_game_scene_num);
    scene->collactor_clear_up();
    EXPECT_EQ(scene->getChildrenCount(), before + 2);
    stepSeconds(2.6);
    EXPECT_EQ(scene->getChildrenCount(), before + 1);  // the clear-up picture has faded away
    stepSeconds(1.5);
    EXPECT_EQ(scene->getChildrenCount(), before);  // the chapter banner has crossed the screen
}

}  // namespace
