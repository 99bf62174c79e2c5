#include "Classes/hud/DialogLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/bot/RunReport.h"
#include "Classes/data/MissionManager.h"
#include "Classes/shell/MessageNames.h"
#include "engine/events/NotificationCenter.h"
#include "engine/ui/Menu.h"
#include "tests/game/hud/LevelSceneFixture.h"

namespace {

using vorn::test::LevelSceneFixture;

class DialogLayerTest : public LevelSceneFixture {
protected:
    void SetUp() override {
        LevelSceneFixture::SetUp();
        for (const char* name : {msg::remuse_game, msg::reward_from_crystal})
            eng::NotificationCenter::shared().addObserver(this, [this, name](eng::Ref*) { m_heard.push_back(name); }, name);
    }
    void TearDown() override {
        for (const char* name : {msg::remuse_game, msg::reward_from_crystal})
            eng::NotificationCenter::shared().removeObserver(this, name);
        LevelSceneFixture::TearDown();
    }

    static GameProfileConfig& profile() { return *GameDirector::sharedDirector()->getProfileConfig(); }

    /// A dialog over a playing level, as the world layer adds it.
    DialogLayer* showDialog(GameWorldScene* scene, DIALOGTAG tag) {
        DialogLayer* dialog = DialogLayer::createWithTag(tag, eng::Point(0, 0), nullptr);
        if (dialog) scene->addChild(dialog, 999999);
        return dialog;
    }
    void tapButton(DialogLayer* dialog, int index) {
        const eng::Node* item = dialog->getMenu()->getChildren().at(static_cast<std::size_t>(index));
        tap(item->getParent()->convertToWorldSpace(item->getPosition()));
    }

    std::vector<std::string> m_heard;
};

// The veil takes every touch: the pause button under it does nothing. Each answer slides the
// offer away and lets the level go on; smashing also asks the crystal for its reward.
TEST_F(DialogLayerTest, TheCrystalOfferHoldsTheLevelUntilAnswered) {
    struct Case {
        int button;
        std::vector<std::string> heard;
    };
    for (const Case& c : {Case{0, {msg::remuse_game, msg::reward_from_crystal}}, Case{1, {msg::remuse_game}}}) {
        GameWorldScene* scene = openPlayingLevel();
        ASSERT_NE(scene, nullptr);
        DialogLayer* dialog = showDialog(scene, DIALOG_CRYSTAL_OFFER);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getDisplayedOpacity(), DialogLayer::kVeilOpacity);
        ASSERT_EQ(dialog->getMenu()->getChildrenCount(), 2);
        tap(eng::Point(455, 775));
        EXPECT_EQ(RunReport::screenName(eng::Director::shared().getRunningScene()), "GameWorldScene") << "no pause";

        m_heard.clear();
        tapButton(dialog, c.button);
        EXPECT_EQ(m_heard, c.heard);
        EXPECT_FALSE(dialog->getMenu()->isEnabled());
        stepSeconds(0.6);
        EXPECT_EQ(dialog->getParent(), nullptr);
    }
}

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
        rows[0].isDone = true;
        missions.finish_missions(rows, MISSION_UPDATE_DONE);
        GameWorldScene* scene = openPlayingLevel();
        ASSERT_NE(scene, nullptr);
        DialogLayer* dialog = showDialog(scene, DIALOG_TIMED_MAP_RESULT);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(missions.getMissionDatasByIds(1, c.level)[0].isAlreadyFinished);
        EXPECT_FALSE(missions.getMissionDatasByIds(1, c.level)[1].isAlreadyFinished) << "a mission not done stays open";
        ASSERT_EQ(dialog->getMenu()->getChildrenCount(), 4);

        tapButton(dialog, 3);
        EXPECT_EQ(profile().getIntByTag(ProfileKeys::kGameNumber), c.next);
        stepSeconds(GameWorldScene::kSwitchFadeSeconds + 0.1);
        EXPECT_NE(GameWorldScene::g_GameWorldScene, scene) << "a new level scene";
        stepSeconds(GameWorldScene::kLoadDelay + 0.1);
        ASSERT_NE(GameWorldScene::g_GameWorldScene, nullptr);
        EXPECT_EQ(GameWorldScene::g_GameWorldScene->getLevelName(), "1-" + std::to_string(c.next));
    }
}

}  // namespace
