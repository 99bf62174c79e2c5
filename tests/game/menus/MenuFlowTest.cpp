#include <gtest/gtest.h>

#include "Classes/hud/BackSelect.h"
#include "Classes/hud/PauseGameLayer.h"
#include "Classes/hud/UIPopMission.h"
#include "Classes/menus/UIMyLayer.h"
#include "engine/ui/Menu.h"
#include "tests/game/hud/LessonsSeen.h"
#include "tests/game/menus/MenusFixture.h"

namespace vorn::test {
namespace {

class MenuFlowTest : public MenusFixture {};

// A player's way from launch into a level: loading screen, main menu, chapter map, role select,
// level scene, each reached by the touches a person makes, without a missing asset on the way.
TEST_F(MenuFlowTest, TapsLeadFromTheLoadingScreenThroughTheMapIntoTheChosenLevel) {
    profile().setIntByTag(ProfileKeys::kOpenLevelCount.name, 3);
    launch();
    ASSERT_NE(shown<UIMyLayer>(), nullptr);

    UIMapSeclet* map = startToMap();
    ASSERT_NE(map, nullptr);
    const GameUIManager* menus = shown<GameUIManager>();
    EXPECT_EQ(menus->getShown(), GameUIManager::kMapScreen);
    EXPECT_EQ(menus->getChildByTag(GameUIManager::kLoadLayerTag), nullptr);
    EXPECT_TRUE(map->isVisible());

    tap(map->levelMarkOnScreen(2));
    ASSERT_NE(shown<SelectRoleLayer>(), nullptr);
    EXPECT_EQ(profile().getIntByTag(ProfileKeys::kSceneNumber), 1);
    EXPECT_EQ(profile().getIntByTag(ProfileKeys::kGameNumber), 2);
    EXPECT_EQ(SelectRoleLayer::SelectView, 0);

    tapWidget<SelectRoleLayer>("Button_kaishi");
    stepSeconds(1.0);
    ASSERT_NE(shown<GameWorldScene>(), nullptr);
    EXPECT_EQ(eng::Director::shared().getSceneCount(), 1);
    stepSeconds(GameWorldScene::kLoadDelay + GameWorldScene::kMissionDelay + 0.2);
    tapWidget<UIPopMission>("Button_renwuqueren");
    ASSERT_NE(shown<GameWorldScene>(), nullptr);
    EXPECT_EQ(shown<GameWorldScene>()->getLevelName(), "1-2");
    EXPECT_EQ(eng::missingAssetCount(), 0);
}

// The role select's back button returns to the map, which still answers taps.
TEST_F(MenuFlowTest, BackFromTheRoleSelectShowsTheMapAgain) {
    launch();
    UIMapSeclet* map = startToMap();
    ASSERT_NE(map, nullptr);
    tap(map->levelMarkOnScreen(1));
    ASSERT_NE(shown<SelectRoleLayer>(), nullptr);
    tapWidget<SelectRoleLayer>("Button_fanhui");
    EXPECT_EQ(shown<SelectRoleLayer>(), nullptr);
    EXPECT_EQ(shown<UIMapSeclet>(), map);
    tap(map->levelMarkOnScreen(1));
    EXPECT_NE(shown<SelectRoleLayer>(), nullptr);
}

// Leaving a level through its pause popup and the question behind it lands on the chapter map.
TEST_F(MenuFlowTest, ALevelLeftForTheMenusShowsTheMap) {
    markLessonsSeen();  // level 1's lesson holds the pause button
    launch();
    UIMapSeclet* map = startToMap();
    ASSERT_NE(map, nullptr);
    tap(map->levelMarkOnScreen(1));
    tapWidget<SelectRoleLayer>("Button_kaishi");
    stepSeconds(1.0 + GameWorldScene::kLoadDelay + GameWorldScene::kMissionDelay + 0.2);
    tapWidget<UIPopMission>("Button_renwuqueren");
    GameWorldScene* level = shown<GameWorldScene>();
    ASSERT_NE(level, nullptr);
    const eng::Node* pause = level->getHudMenu()->getChildByTag(GameWorldScene::kPauseItemTag);
    tap(pause->getParent()->convertToWorldSpace(pause->getPosition()));
    tapWidget<PauseGameLayer>("Button_caidan");
    tapWidget<BackSelect>("Button_yes");
    stepSeconds(1.0 + GameUIManager::kLoadSeconds);
    ASSERT_NE(shown<UIMapSeclet>(), nullptr);
    EXPECT_TRUE(shown<UIMapSeclet>()->isVisible());
    EXPECT_EQ(shown<GameUIManager>()->getShown(), GameUIManager::kMapScreen);
}

// The back key asks the Java side before the game ends, on the main menu and on the map alike.
TEST_F(MenuFlowTest, TheBackKeyAsksBeforeQuitting) {
    launch();
    eng::KeypadDispatcher::shared().dispatchBackClicked();
    EXPECT_EQ(m_javaCalls, std::vector<std::string>{"exitGame"});
    EXPECT_NE(shown<UIMyLayer>(), nullptr) << "the menu stays until the player says yes";

    startToMap();
    m_javaCalls.clear();
    eng::KeypadDispatcher::shared().dispatchBackClicked();
    EXPECT_EQ(m_javaCalls, std::vector<std::string>{"exitGame"});
}

}  // namespace
}  // namespace vorn::test
