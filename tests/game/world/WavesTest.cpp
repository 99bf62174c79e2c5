// The level's referee: spawns wave by wave at the script's delays, the next wave when one is
// cleared, the win and its booking, the loss, and the gold map's clock.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "Classes/data/MissionManager.h"
#include "Classes/hud/GameWorldScene.h"
#include "Classes/hud/OutlinedLabel.h"
#include "Classes/objects/Gear4Vorn.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/ProfileKeys.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/events/NotificationCenter.h"
#include "engine/io/UserDefault.h"
#include "tests/game/world/WaveFixture.h"

namespace {

using vorn::test::EnemyRow;
using vorn::test::LevelMapText;

class WavesTest : public vorn::test::WaveFixture {
protected:
    // A short straight road: at 4 points a frame an enemy reaches the Vorn in under 2 s.
    static LevelMapText shortRoad() { return mapWithRoad(1, {{240, 500}, {240, 200}}); }

    GameProfileConfig& profile() { return *GameDirector::sharedDirector()->getProfileConfig(); }
};

TEST_F(WavesTest, AWaveSpawnsItsEntriesOneAfterAnotherAtTheirDelays) {
    waves({{{1, 1, 1.5f}, {1, 1, 0.5f}, {1, 1, 2.0f}}});
    GameWorldLayer* world = build(shortRoad());
    ASSERT_NE(world, nullptr);
    ASSERT_EQ(world->getEnemyArray()->count(), 3u) << "the whole wave is made at once, hidden";
    std::vector<eng::RefPtr<Enemy>> enemies = {enemyAt(*world, 0), enemyAt(*world, 1), enemyAt(*world, 2)};
    EXPECT_TRUE(enemies[0]->isFirstOfWave());
    EXPECT_FALSE(enemies[1]->isFirstOfWave());

    std::vector<int> setOffFrame(3, -1);
    int frame = 0;
    stepUntil(
        [&] {
            for (std::size_t i = 0; i < enemies.size(); ++i)
                if (setOffFrame[i] < 0 && enemies[i]->isMoving()) setOffFrame[i] = frame;
            ++frame;
            return setOffFrame[2] >= 0;
        },
        5);
    // Each entry's "speed" is the wait before the next one: set off at 0 s, 1.5 s and 2 s, to the
    // frame (45 frames a second).
    EXPECT_NEAR(setOffFrame[1] - setOffFrame[0], 1.5 * 45, 1.0);
    EXPECT_NEAR(setOffFrame[2] - setOffFrame[0], 2.0 * 45, 1.0);
    EXPECT_EQ(world->getWaveIdx(), 1);
}

// An entry's number is an enemy id as written: one below 0 is no enemy and stays away (as does
// one beyond 64 bits, which the script's reader wraps), one beyond an int is held at the
// largest (an enemy the table lacks: the stand-in walks).
TEST_F(WavesTest, EntriesWhoseNumbersAreNoEnemyStayAwayOrStandIn) {
    wavesText("<array>" + waveEntryText("1", "-5", "0") + waveEntryText("1", "99999999999", "0") +
              waveEntryText("1", "159999999999999999999999999", "0") + waveEntryText("1", "1", "0") + "</array>");
    GameWorldLayer* world = build(shortRoad());
    ASSERT_NE(world, nullptr);
    ASSERT_EQ(world->getEnemyArray()->count(), 2u) << m_log.text();
    EXPECT_EQ(enemyAt(*world, 0)->getEnemyDATA().id, std::numeric_limits<int>::max());
    EXPECT_TRUE(m_log.anyContaining("enemy -5 has no look")) << m_log.text();
    stepSeconds(1);
}

TEST_F(WavesTest, ClearingEachWaveBringsTheNextAndTheLastWinsOnce) {
    enemyTable({EnemyRow{1, "4", "20", "normal", "0"}});
    waves({{{1, 1, 0}}, {{1, 1, 0}, {1, 1, 0.2f}}, {{1, 1, 0}}});
    MissionManager::sharedManager()->setupOnFirstEnterGame();
    GameWorldLayer* world = build(shortRoad());
    ASSERT_NE(world, nullptr);
    stepUntil([&] { return world->isWin(); }, 30);

    ASSERT_TRUE(world->isWin());
    EXPECT_EQ(heardTexts(msg::change_waves), (std::vector<std::string>{"2", "3"}));
    EXPECT_FALSE(world->isCanTouch()) << "the level's input ends with the win";
    EXPECT_EQ(GameWorldLayer::m_lv, 3) << "the Vorn untouched and no prop to break";
    EXPECT_EQ(GameWorldLayer::m_blood, 10);
    EXPECT_EQ(profile().getIntByTag(ProfileKeys::kLevelStars.name(1)), 3);
    EXPECT_EQ(profile().getIntByTag(ProfileKeys::kOpenLevelCount), 2);
    // Every prop broken (there are none) and the Vorn above 9; too few kills for the third goal.
    EXPECT_EQ(heardTexts(msg::gold_num_tag), (std::vector<std::string>{"300", "100"}));
    EXPECT_EQ(GameWorldScene::g_taskGoldNum, 400);
    // The level's missions are judged and the fulfilled ones recorded: no prop left and the Vorn
    // at full life, but not ten kills.
    std::map<int, bool> done;
    for (const Mission_Data& mission : MissionManager::sharedManager()->getMissionDatasByIds(1, 1))
        done[mission.id] = mission.isDone;
    EXPECT_EQ(done, (std::map<int, bool>{{11, true}, {14, true}, {2, false}}));

    // A later empty-array report only repeats the wave number; nothing is booked again.
    world->enemyKilled();
    EXPECT_EQ(heardTexts(msg::change_waves).back(), "3");
    EXPECT_EQ(heardCount(msg::gold_num_tag), 2);
    stepFrames(framesFor(6));
    EXPECT_EQ(heardCount(msg::lost_in_game), 0);

    // The same level won again pays no bonus: each goal pays once in the life of the game.
    GameWorldLayer* again = build(shortRoad());
    ASSERT_NE(again, nullptr);
    stepUntil([&] { return again->isWin(); }, 30);
    EXPECT_TRUE(again->isWin());
    EXPECT_EQ(heardCount(msg::gold_num_tag), 2);
}

// A game killed while a win is booked keeps the profile as it was before the win or the whole
// win, never stars without the level they open or the bonus gold: the file is written once, after.
TEST_F(WavesTest, AWinReachesTheSaveFileInOneWrite) {
    enemyTable({EnemyRow{1, "4", "20", "normal", "0"}});
    waves({{{1, 1, 0}}});
    MissionManager::sharedManager()->setupOnFirstEnterGame();
    GameWorldLayer* world = build(shortRoad());
    ASSERT_NE(world, nullptr);
    const std::string file = eng::UserDefault::shared().getFilePath();
    auto fileText = [&file] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    std::vector<std::string> whileBooking;
    eng::NotificationCenter::shared().addObserver(
        &whileBooking, [&](eng::Ref*) { whileBooking.push_back(fileText()); }, msg::gold_num_tag);
    stepUntil([&] { return world->isWin(); }, 30);
    eng::NotificationCenter::shared().removeObserver(&whileBooking, msg::gold_num_tag);

    ASSERT_TRUE(world->isWin());
    ASSERT_EQ(whileBooking.size(), 2u) << "two bonus goals paid";
    for (const std::string& text : whileBooking) EXPECT_EQ(text.find("GKZJ1"), std::string::npos) << text;
    const std::string booked = fileText();
    for (const char* entry : {"\"GKZJ1\": 3", "\"tNumGK\": 2", "\"Lv1_0\": true", "\"Lv1_1\": true"})
        EXPECT_NE(booked.find(entry), std::string::npos) << entry << " in " << booked;
}

// The last level of the game ends with the all-clear banner over the field, then the menus.
TEST_F(WavesTest, WinningTheLastLevelShowsTheEndOfTheGameInsteadOfThePopup) {
    playing(1, 16);
    profile().setIntByTag(ProfileKeys::kOpenLevelCount.name, 16);
    enemyTable({EnemyRow{1, "4", "20", "normal", "0"}});
    waves({{{1, 1, 0}}});
    GameWorldLayer* world = build(shortRoad());
    ASSERT_NE(world, nullptr);
    eng::Scene* level = eng::Director::shared().getRunningScene();
    stepUntil([&] { return world->isWin(); }, 10);
    ASSERT_TRUE(world->isWin());
    EXPECT_EQ(profile().getIntByTag(ProfileKeys::kOpenLevelCount), 16) << "there is no level 17 to open";

    stepFrames(framesFor(1.9));
    EXPECT_EQ(eng::Director::shared().getRunningScene(), level);
    stepFrames(framesFor(0.2));
    EXPECT_NE(eng::Director::shared().getRunningScene(), level) << "the banner 2 s after the win";
    stepFrames(framesFor(2));
    EXPECT_EQ(eng::Director::shared().getRunningScene(), level) << "popped again";
    EXPECT_EQ(GameWorldScene::g_replaceWhichScene, 3) << "the level scene goes back to the menus";
}

TEST_F(WavesTest, TheVornReachingNoLifeLosesOnceAndTheLastWaveDoesNotWin) {
    enemyTable({EnemyRow{1, "4", "20", "normal", "4"}});
    waves({{{1, 1, 0.3f}, {1, 1, 0.3f}}, {{1, 1, 0}}, {{1, 1, 0}}});
    GameWorldLayer* world = build(shortRoad());
    ASSERT_NE(world, nullptr);
    stepFrames(framesFor(20));

    EXPECT_EQ(world->getVorn()->getCurrentBlood(), 0);
    EXPECT_EQ(heardCount(msg::lost_in_game), 1);
    EXPECT_EQ(heardCount(msg::vorn_hurt), 3) << "the third enemy took the last life and no wave came after";
    EXPECT_FALSE(world->isWin());
    EXPECT_FALSE(world->isCanTouch()) << "the level's input ends with the loss";
    EXPECT_EQ(heardTexts(msg::change_waves), (std::vector<std::string>{"2"}));
}

TEST_F(WavesTest, StarsFollowTheVornsLifeAndThePropsLeft) {
    struct Case {
        int life, propsLeft, stars;
    };
    for (const Case& c : {Case{10, 0, 3}, Case{10, 1, 2}, Case{9, 0, 2}, Case{7, 3, 2}, Case{6, 0, 1}, Case{1, 0, 1}}) {
        EXPECT_EQ(GameWorldLayer::starsFor(c.life, c.propsLeft), c.stars) << c.life << " life, " << c.propsLeft << " props";
    }
}

TEST_F(WavesTest, TheGoldMapsClockEndsTheLevelWhenItRunsOut) {
    waves({{{1, 1, 0}}});
    GameWorldLayer* world = build(shortRoad().property("maptype", "gold").property("totaltime", "3"));
    ASSERT_NE(world, nullptr);
    ASSERT_TRUE(world->isGoldMap());
    const auto* label = dynamic_cast<OutlinedLabel*>(world->getChildByTag(GameWorldLayer::kTimeLabelTag));
    ASSERT_NE(label, nullptr);

    stepFrames(framesFor(2));
    EXPECT_EQ(label->getString(), "时间2 / 3");
    EXPECT_FALSE(world->isGoldTimeUp());
    stepFrames(framesFor(1));
    EXPECT_EQ(label->getString(), "时间3 / 3");
    EXPECT_TRUE(world->isGoldTimeUp());
    EXPECT_FALSE(world->isCanTouch());
    stepFrames(framesFor(3));
    EXPECT_EQ(world->getGoldElapsed(), 3) << "the clock stops at its limit";
}

}  // namespace
