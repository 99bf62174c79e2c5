// The end of a level as the player sees it: the win popup with its stars and buttons, the fail
// popup, and where each button leads.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/hud/BackSelect.h"
#include "Classes/hud/GuideLayer.h"
#include "Classes/hud/UIPopFaild.h"
#include "Classes/hud/UIPopWin.h"
#include "Classes/objects/Gear4Vorn.h"
#include "Classes/shell/MessageNames.h"
#include "engine/events/NotificationCenter.h"
#include "engine/events/TouchDispatcher.h"
#include "engine/ui/LabelAtlasWidget.h"
#include "engine/ui/UILayer.h"
#include "tests/game/hud/ResultsFixture.h"

namespace {

using vorn::test::ResultsFixture;

class ResultPopupsTest : public ResultsFixture {
protected:
    GameProfileConfig& profile() { return *GameDirector::sharedDirector()->getProfileConfig(); }

    /// The win popup of `stars` over an opened level, as the world shows it.
    UIPopWin* winPopupWith(int stars) {
        closePopups();
        if (!openPlayingLevel()) return nullptr;
        GameWorldLayer::m_lv = stars;
        GameWorldScene::pushOverSnapshot(UIPopWin::create());
        stepFrames(1);
        return shown<UIPopWin>();
    }

    /// Frames until the popup's stars are all out and its buttons act.
    void waitUntilReady(const UIPopWin* popup) {
        for (int frame = 0; !popup->isReady() && frame < framesFor(5); ++frame) stepFrames(1);
    }

    bool starShown(UIPopWin* popup, int star) {
        const eng::Widget* image = eng::findWidget(popup, "ImageView_xing" + std::to_string(star));
        return image && image->isVisible();
    }
};

// The win of level 1-1 with the Vorn untouched: the popup comes 5 s after the win, its stars come
// out one by one from 1 s on, 0.4 s apart, and only then do its buttons show and act.
TEST_F(ResultPopupsTest, AWonLevelShowsItsStarsOneByOneThenItsButtons) {
    GameWorldScene* level = winLevel();
    ASSERT_NE(level, nullptr);
    GameWorldLayer* world = level->getWorldLayer();
    const int stars = GameWorldLayer::starsFor(world->getVorn()->getCurrentBlood(), world->getCollactorLeft());
    ASSERT_EQ(GameWorldLayer::m_lv, stars);
    ASSERT_GE(stars, 2) << "the Vorn took no harm";

    stepSeconds(4.9);
    EXPECT_EQ(shown<UIPopWin>(), nullptr) << "the field stays in view for 5 s";
    for (int frame = 0; !shown<UIPopWin>() && frame < framesFor(0.2); ++frame) stepFrames(1);
    UIPopWin* popup = shown<UIPopWin>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(shown<GameWorldScene>(), nullptr) << "the level waits underneath, frozen";
    EXPECT_EQ(eng::findWidgetAs<eng::LabelAtlasWidget>(popup, "LabelAtlas_jinbizi")->getStringValue(),
              std::to_string(GameWorldScene::g_taskGoldNum));
    EXPECT_TRUE(profile().getBoolByTag(ProfileKeys::kIsOpenLevel));

    std::vector<int> starFrames;
    for (int frame = 0; frame < framesFor(3); ++frame) {
        if (static_cast<int>(starFrames.size()) < 3 && starShown(popup, static_cast<int>(starFrames.size()) + 1))
            starFrames.push_back(frame);
        EXPECT_EQ(eng::findWidget(popup, "Button_xiayiguan")->isVisible(), popup->isReady()) << frame;
        stepFrames(1);
    }
    ASSERT_EQ(static_cast<int>(starFrames.size()), stars);
    EXPECT_NEAR(starFrames[0], 1.0 * 45, 2);
    EXPECT_NEAR(starFrames[1] - starFrames[0], 0.4 * 45, 1);
    EXPECT_TRUE(popup->isReady());
    EXPECT_EQ(popup->getStarShown(), stars);
    EXPECT_EQ(eng::missingAssetCount(), 0);
}

// Presses before the last star are not taken: the popup stays and asks for no scene.
TEST_F(ResultPopupsTest, ButtonsRestUntilTheStarsAreOut) {
    UIPopWin* popup = winPopupWith(3);
    ASSERT_NE(popup, nullptr);
    eng::findWidget(popup, "Button_chongwan")->setVisible(true);  // in sight, though not yet in play
    tapWidget(popup, "Button_chongwan");
    EXPECT_EQ(GameWorldScene::g_replaceWhichScene, -1);
    EXPECT_EQ(shown<UIPopWin>(), popup);
}

// Each button of the win popup leads where its picture says; the level scene below acts on its
// next frame, through its fade.
TEST_F(ResultPopupsTest, TheWinButtonsLeadOnBackOrToTheRoles) {
    struct Case {
        const char* button;
        int level;       // played before
        int levelAfter;  // the profile's level afterwards
        enum Lands { NewLevel, RoleSelect, Question } lands;
    };
    const Case cases[] = {
        {"Button_xiayiguan", 3, 4, Case::NewLevel},
        {"Button_xiayiguan", 16, 16, Case::NewLevel},  // no level after the last
        {"Button_chongwan", 3, 3, Case::NewLevel},
        {"Button_shengji", 3, 3, Case::RoleSelect},
        {"Button_shangdian", 3, 3, Case::Question},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " on level " + std::to_string(c.level));
        playing(1, c.level);
        UIPopWin* popup = winPopupWith(2);
        ASSERT_NE(popup, nullptr);
        const GameWorldScene* before = GameWorldScene::g_GameWorldScene;
        waitUntilReady(popup);
        m_log.clear();
        tapWidget(popup, c.button);
        EXPECT_EQ(m_log.text(), "") << "the tap itself has nothing to complain of";
        stepSeconds(1.0);
        EXPECT_EQ(profile().getIntByTag(ProfileKeys::kGameNumber), c.levelAfter);
        switch (c.lands) {
            case Case::NewLevel:
                EXPECT_NE(shown<GameWorldScene>(), nullptr);
                EXPECT_NE(GameWorldScene::g_GameWorldScene, before) << "a new level scene";
                EXPECT_EQ(eng::Director::shared().getSceneCount(), 1);
                break;
            case Case::RoleSelect:
                EXPECT_NE(shown<SelectRoleLayer>(), nullptr);
                EXPECT_EQ(SelectRoleLayer::SelectView, SelectRoleLayer::kFromLevel);
                break;
            case Case::Question:
                EXPECT_NE(shown<BackSelect>(), nullptr);
                EXPECT_FALSE(findIn<eng::UILayer>(popup)->isVisible()) << "the popup hides behind its question";
                break;
        }
    }
}

// The first win of the chapter's fourth level by a player who has upgraded nothing marks the
// upgrade lesson as due, once; a player whose first stone is upgraded skips it.
TEST_F(ResultPopupsTest, TheFourthLevelsFirstWinCallsForTheUpgradeLesson) {
    const struct {
        int firstStone;
        bool lessonDue;
    } cases[] = {{1, true}, {2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstStone);
        profile().setBoolByTag(ProfileKeys::kIsFirstWinGuide.name, true);
        profile().setBoolByTag(ProfileKeys::kIsFirstInTheWinGuide.name(0), false);
        profile().setBoolByTag(ProfileKeys::kIsFirstInTheWinGuide.name(1), true);
        profile().setIntByTag(ProfileKeys::kStoneLevel.name(0), c.firstStone);
        playing(1, 4);
        UIPopWin* popup = winPopupWith(1);
        ASSERT_NE(popup, nullptr);
        waitUntilReady(popup);
        EXPECT_TRUE(eng::findWidget(popup, "Button_shengji")->isVisible());
        EXPECT_EQ(profile().getBoolByTag(ProfileKeys::kIsFirstWinGuide), !c.lessonDue);
        EXPECT_EQ(profile().getBoolByTag(ProfileKeys::kIsFirstInTheWinGuide.name(0)), c.lessonDue);
        EXPECT_EQ(profile().getBoolByTag(ProfileKeys::kIsFirstInTheWinGuide.name(1)), c.lessonDue);
        const auto* guide = dynamic_cast<const GuideLayer*>(popup->getChildByTag(GuideLayer::kTag));
        EXPECT_EQ(guide != nullptr, c.lessonDue) << "the overlay lights the upgrade button";
        if (guide) {
            EXPECT_EQ(guide->getGuideInfo().centre, eng::Point(304, 161));
        }
    }
}

// Next and replay are taken once: a second press on the way out asks for nothing more.
TEST_F(ResultPopupsTest, TheWayOutIsTakenOnce) {
    playing(1, 3);
    UIPopWin* popup = winPopupWith(3);
    ASSERT_NE(popup, nullptr);
    eng::RefPtr<UIPopWin> keep(popup);
    waitUntilReady(popup);
    const eng::Point next = centreOf(eng::findWidget(popup, "Button_xiayiguan"));
    for (int press = 0; press < 2; ++press) {  // both within one frame, before the popup has gone
        eng::TouchDispatcher::shared().dispatchBegan(0, next);
        eng::TouchDispatcher::shared().dispatchEnded(0, next);
    }
    stepFrames(1);
    EXPECT_EQ(profile().getIntByTag(ProfileKeys::kGameNumber), 4) << "one level on, not two";
}

// The question's yes from the win popup goes back to the menus.
TEST_F(ResultPopupsTest, BackToTheMenusFromTheWin) {
    UIPopWin* popup = winPopupWith(1);
    ASSERT_NE(popup, nullptr);
    waitUntilReady(popup);
    tapWidget(popup, "Button_shangdian");
    tapWidget(shown<BackSelect>(), "Button_yes");
    stepSeconds(1.0);
    EXPECT_TRUE(menusShow());
}

// The Vorn's fall brings the fail popup over the frozen field: the level's numbers, the title
// dropping in after 1 s, its lights 1 s later; the time running out as well shows no second one.
TEST_F(ResultPopupsTest, ALostLevelShowsTheFailPopup) {
    playing(1, 5);
    ASSERT_NE(openPlayingLevel(), nullptr);
    eng::NotificationCenter::shared().postNotification(msg::lost_in_game);
    eng::NotificationCenter::shared().postNotification(msg::timeup);
    stepFrames(1);
    UIPopFaild* popup = shown<UIPopFaild>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(eng::Director::shared().getSceneCount(), 2);
    EXPECT_EQ(eng::findWidgetAs<eng::LabelAtlasWidget>(popup, "LabelAtlas_guanqiashuzi_0")->getStringValue(), "1");
    EXPECT_EQ(eng::findWidgetAs<eng::LabelAtlasWidget>(popup, "LabelAtlas_guanqiashuzi")->getStringValue(), "5");

    const eng::Widget* title = eng::findWidget(popup, "ImageView_shibai");
    const eng::Widget* light = eng::findWidget(popup, "ImageView_dgL");
    EXPECT_EQ(title->getPositionY(), 800);
    stepSeconds(1.9);
    EXPECT_FALSE(light->isVisible());
    stepSeconds(0.2);
    EXPECT_TRUE(light->isVisible());
    stepSeconds(0.5);
    EXPECT_LT(title->getPositionY(), 800) << "landed on its place in the layout";
    EXPECT_EQ(eng::missingAssetCount(), 0);
}

// Retry plays the same level again; the level select opens the roles; the menu button asks first.
TEST_F(ResultPopupsTest, TheFailButtonsRetryOrLeave) {
    struct Case {
        const char* button;
        const char* screen;
    };
    const Case cases[] = {
        {"Button_chongxin", "GameWorldScene"},
        {"Button_lv", "SelectRoleLayer"},
        {"Button_zhucaidan", "BackSelect"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        closePopups();
        ASSERT_NE(openPlayingLevel(), nullptr);
        const GameWorldScene* before = GameWorldScene::g_GameWorldScene;
        eng::NotificationCenter::shared().postNotification(msg::lost_in_game);
        stepFrames(1);
        UIPopFaild* popup = shown<UIPopFaild>();
        ASSERT_NE(popup, nullptr);
        tapWidget(popup, c.button);
        stepSeconds(1.0);
        const std::string screen = c.screen;
        if (screen == "GameWorldScene") {
            EXPECT_NE(GameWorldScene::g_GameWorldScene, before);
            EXPECT_EQ(profile().getIntByTag(ProfileKeys::kGameNumber), 1);
        } else if (screen == "SelectRoleLayer") {
            EXPECT_NE(shown<SelectRoleLayer>(), nullptr);
        } else {
            EXPECT_NE(shown<BackSelect>(), nullptr);
            EXPECT_FALSE(findIn<eng::UILayer>(popup)->isVisible());
        }
    }
}

}  // namespace
