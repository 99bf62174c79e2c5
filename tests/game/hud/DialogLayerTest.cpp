/*
 * Puts the time-up dialog over a running level, once on level 4 and once on level 16, and follows
 * its last button through the profile into the scene that replaces the level. Order matters: a
 * mission is marked done before the dialog is created, because creating it is what turns done into
 * finished. The profile is read right after the tap, but the new scene's name only after the fade
 * and the load delay.
 */
#include "Classes/hud/DialogLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/data/MissionManager.h"
#include "engine/ui/Menu.h"
#include "tests/game/hud/LevelSceneFixture.h"

namespace {

using vorn::test::LevelSceneFixture;

class DialogLayerTest : public LevelSceneFixture {
protected:
    static GameProfileConfig& profile() { return *GameDirector::sharedDirector()->getProfileConfig(); }

    /// A dialog over a playing level, as the world layer adds it.
    DialogLayer* showDialog(GameWorldScene* scene, DIALOGTAG tag) {
        // A failed creation is passed on as null for the test to assert on; the large z order
        // draws the dialog over the level's other children.
        DialogLayer* dialog = DialogLayer::createWithTag(tag, eng::Point(0, 0), nullptr);
        if (dialog) scene->addChild(dialog, 999999);
        return dialog;
    }
    void tapButton(DialogLayer* dialog, int index) {
        const eng::Node* item = dialog->getMenu()->getChildren().at(static_cast<std::size_t>(index));
        tap(item->getParent()->convertToWorldSpace(item->getPosition()));
    }

};

// The timed map's end settles the level's missions for good; "next level" moves on, but never
// past level 16.
TEST_F(DialogLayerTest, TheTimedResultSettlesTheMissionsAndGoesOnToTheNextLevel) {
    MissionManager& missions = *MissionManager::sharedManager();
    missions.setupOnFirstEnterGame();
    struct Case {
        int level;
        int next;
    };
    for (const Case c : {Case{4, 5}, Case{16, 16}}) {
        playing(1, c.level);
        std::vector<Mission_Data> rows = missions.getMissionDatasByIds(1, c.level);
        ASSERT_EQ(rows.size(), 3u);
        // Only the first row is marked done; the second stays untouched to show that the dialog
        // does not finish everything.
        rows[0].isDone = true;
        missions.finish_missions(rows, MISSION_UPDATE_DONE);
        GameWorldScene* scene = openPlayingLevel();
        ASSERT_NE(scene, nullptr);
        DialogLayer* dialog = showDialog(scene, DIALOGTAG_TIME_UP);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(missions.getMissionDatasByIds(1, c.level)[0].isAlreadyFinished);
        EXPECT_FALSE(missions.getMissionDatasByIds(1, c.level)[1].isAlreadyFinished) << "a mission not done stays open";
        ASSERT_EQ(dialog->getMenu()->getChildrenCount(), 4);

        tapButton(dialog, 3);
        EXPECT_EQ(profile().getIntByTag(ProfileKeys::kGameNumber), c.next);
        stepSeconds(GameWorldScene::kSwitchFadeSeconds + 0.1);
        // On level 16 the number stays 16, so only the changed scene pointer shows that the button
        // opened a level again.
        EXPECT_NE(GameWorldScene::g_GameWorldScene, scene) << "a new level scene";
        stepSeconds(GameWorldScene::kLoadDelay + 0.1);
        ASSERT_NE(GameWorldScene::g_GameWorldScene, nullptr);
        EXPECT_EQ(GameWorldScene::g_GameWorldScene->getLevelName(), "1-" + std::to_string(c.next));
    }
}

}  // namespace
