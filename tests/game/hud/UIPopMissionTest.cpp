/*
 * Checks the mission popup both on its own and inside a level. Built directly, the popup is
 * compared with goal flags written into the profile and, once it is loaded, with the mission
 * table. Inside a level the tests step game time and watch which scene the Director runs, because
 * the popup runs as a scene of its own while the level under it stands still.
 */
#include "Classes/hud/UIPopMission.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/bot/RunReport.h"
#include "Classes/data/MissionManager.h"
#include "Classes/world/GameWorldLayer.h"
#include "engine/graphics/Label.h"
#include "engine/ui/Widget.h"
#include "tests/game/hud/LevelSceneFixture.h"

namespace {

using vorn::test::LevelSceneFixture;

class UIPopMissionTest : public LevelSceneFixture {
protected:
    static GameProfileConfig& profile() { return *GameDirector::sharedDirector()->getProfileConfig(); }
    static std::string runningScreen() { return RunReport::screenName(eng::Director::shared().getRunningScene()); }

    /// The popup the level scene pushes 1 s after the level is built.
    UIPopMission* shownPopup(GameWorldScene* scene) {
        // The level scene stops running once the popup's scene covers it, which ends the wait
        // early; kMissionWaitFrames bounds the wait when no popup comes, and the result is then
        // null.
        for (int frame = 0; frame < kMissionWaitFrames && scene->isRunning(); ++frame) stepFrames(1);
        eng::Scene* running = eng::Director::shared().getRunningScene();
        return running ? findPopup(running) : nullptr;
    }
    // Searches depth first and tests the node itself before its children, so the popup is found as
    // the root or anywhere below it. The node must not be null.
    static UIPopMission* findPopup(eng::Node* node) {
        if (auto* popup = dynamic_cast<UIPopMission*>(node)) return popup;
        for (eng::Node* child : node->getChildren())
            if (UIPopMission* found = findPopup(child)) return found;
        return nullptr;
    }
};

// Each goal shows one mark: reached ("Lv<level>_<goal>" set) or still open; and its line names
// the mission of the table and the gold it pays.
TEST_F(UIPopMissionTest, EachGoalShowsItsTextGoldAndWhetherItIsReached) {
    playing(1, 3);
    struct Case {
        const char* what;
        bool reached[UIPopMission::kGoalCount];
    };
    // Each case writes all three flags before creating a new popup, so nothing carries over: the
    // second case sets goal 1 and clears goals 0 and 2.
    for (const Case c : {Case{"none reached", {false, false, false}}, Case{"the middle one", {false, true, false}},
                         Case{"all", {true, true, true}}}) {
        SCOPED_TRACE(c.what);
        for (int goal = 0; goal < UIPopMission::kGoalCount; ++goal)
            profile().setBoolByTag(ProfileKeys::kLevelBonusGoal.name(3, goal), c.reached[goal]);
        UIPopMission* popup = UIPopMission::create();
        ASSERT_NE(popup, nullptr);
        for (int goal = 0; goal < UIPopMission::kGoalCount; ++goal) {
            ASSERT_NE(popup->getOpenMark(goal), nullptr);
            ASSERT_NE(popup->getReachedMark(goal), nullptr);
            EXPECT_EQ(popup->getReachedMark(goal)->isVisible(), c.reached[goal]) << goal;
            // The two marks must be opposites, so a popup showing both or neither for a goal fails
            // one of these two checks.
            EXPECT_NE(popup->getOpenMark(goal)->isVisible(), c.reached[goal]) << goal;
        }
    }
    // This check has to come before the table is set up, since popups created afterwards do have
    // goal lines.
    EXPECT_EQ(UIPopMission::create()->getGoalText(0), nullptr) << "no mission table yet: marks alone";
    MissionManager::sharedManager()->setupOnFirstEnterGame();
    UIPopMission* popup = UIPopMission::create();
    ASSERT_NE(popup, nullptr);
    const char* texts[] = {"清除所有的元件", "保证Vorn满血", "有宝宝消灭10个怪物"};
    for (int goal = 0; goal < UIPopMission::kGoalCount; ++goal) {
        ASSERT_NE(popup->getGoalText(goal), nullptr) << goal;
        const std::string line = popup->getGoalText(goal)->getString();
        EXPECT_NE(line.find(texts[goal]), std::string::npos) << line;
        // The amount is asked of the world layer instead of being written out here, so the popup's
        // line must agree with what that function returns.
        EXPECT_NE(line.find("+" + std::to_string(GameWorldLayer::bonusGoalGold(goal))), std::string::npos) << line;
    }
}

// The level stands still under the popup 1 s after it is built; the confirm button starts play
// and the chapter:level banner. A gold-mode run has no popup.
TEST_F(UIPopMissionTest, TheLevelWaitsUnderThePopupUntilItIsConfirmed) {
    GameWorldScene* scene = openBuiltLevel();
    ASSERT_NE(scene, nullptr);
    stepSeconds(GameWorldScene::kMissionDelay - 0.1);
    EXPECT_EQ(runningScreen(), "GameWorldScene");
    UIPopMission* popup = shownPopup(scene);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(runningScreen(), "UIPopMission");
    EXPECT_FALSE(scene->isRunning());
    // Counted while the popup still covers the level, so the tap on confirm accounts for the one
    // child more.
    const int children = scene->getChildrenCount();
    tap(kMissionConfirm);
    EXPECT_EQ(runningScreen(), "GameWorldScene");
    EXPECT_EQ(scene->getChildrenCount(), children + 1) << "the chapter:level banner";
    EXPECT_EQ(eng::missingAssetCount(), 0);
}

TEST_F(UIPopMissionTest, AGoldRunHasNoMissionPopup) {
    // Set before the level is opened, so that the scene is built as a gold run.
    GameWorldScene::m_isGoldMode = true;
    GameWorldScene* scene = openBuiltLevel();
    ASSERT_NE(scene, nullptr);
    // Half a second past the delay after which an ordinary level is covered by its popup, so a
    // level still running here means none came.
    stepSeconds(GameWorldScene::kMissionDelay + 0.5);
    EXPECT_EQ(runningScreen(), "GameWorldScene");
}

}  // namespace
