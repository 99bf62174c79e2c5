#include <gtest/gtest.h>

#include "Classes/hud/GuideLayer.h"
#include "Classes/menus/UI4LevelUp.h"
#include "Classes/menus/UI4LevelUpDone.h"
#include "engine/ui/LabelAtlasWidget.h"
#include "tests/game/menus/MenusFixture.h"

namespace vorn::test {
namespace {

class SelectRoleLayerTest : public MenusFixture {
protected:
    /// The popup as the map opens it, over a plain screen.
    SelectRoleLayer* openFromMap() {
        runScene();
        SelectRoleLayer::SelectView = 0;
        return pushPopup();
    }

    SelectRoleLayer* pushPopup() {
        PopLayer::getInstance()->popScene(PopLayer::kRoleSelect);
        stepFrames(1);
        return shown<SelectRoleLayer>();
    }

    static std::string text(SelectRoleLayer* popup, const char* label) {
        const auto* atlas = eng::findWidgetAs<eng::LabelAtlasWidget>(popup, label);
        return atlas ? atlas->getStringValue() : "(none)";
    }
    static bool visible(SelectRoleLayer* popup, const char* widget) {
        const eng::Widget* found = eng::findWidget(popup, widget);
        return found && found->isVisible();
    }
};

// A new player has baobao alone: open, ticked, at level 1, the total its level-1 attack; the
// other roles are locked, show "0" and do not take taps.
TEST_F(SelectRoleLayerTest, ANewPlayerHasOnlyTheFirstRole) {
    SelectRoleLayer* popup = openFromMap();
    ASSERT_NE(popup, nullptr);
    const int damage = SelectRoleLayer::damageAt(0, 1);
    ASSERT_GT(damage, 0);
    EXPECT_EQ(text(popup, "LabelAtlas_lvshuzi01"), "01");
    EXPECT_EQ(text(popup, "LabelAtlas_shuzi01"), damage < 10 ? "0" + std::to_string(damage) : std::to_string(damage));
    EXPECT_EQ(text(popup, "LabelAtlas_zongguoji"), std::to_string(damage));
    EXPECT_TRUE(visible(popup, "ImageView_xuanzhong01"));
    EXPECT_TRUE(visible(popup, "ImageView_zhujue01_0"));
    for (const char* label : {"LabelAtlas_lvshuzi01_0", "LabelAtlas_shuzi01_6"}) EXPECT_EQ(text(popup, label), "0") << label;
    EXPECT_TRUE(visible(popup, "ImageView_zhujue02"));
    EXPECT_FALSE(visible(popup, "ImageView_zhujue02_0"));

    tapWidget<SelectRoleLayer>("Button_zidan01_1");
    EXPECT_FALSE(visible(popup, "ImageView_xuanzhong01_1")) << "a locked role cannot be ticked";
    EXPECT_EQ(profile().getIntByTag(ProfileKeys::kLeftSlot), ProfileKeys::kNoStone);
    EXPECT_EQ(eng::missingAssetCount(), 0);
}

// Once a lesson has put dapang into the left slot it stays open; its tick empties the slot and
// fills it again, and the total attack follows.
TEST_F(SelectRoleLayerTest, TheDapangTickFillsAndEmptiesTheLeftSlot) {
    profile().setIntByTag(ProfileKeys::kLeftSlot.name, SelectRoleLayer::kDapangInSlot);
    SelectRoleLayer* popup = openFromMap();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(profile().getBoolByTag(ProfileKeys::kOpenRole1));
    EXPECT_TRUE(visible(popup, "ImageView_xuanzhong01_1"));
    const int both = SelectRoleLayer::damageAt(0, 1) + SelectRoleLayer::damageAt(1, 1);
    EXPECT_EQ(popup->getTotalAttack(), both);

    EXPECT_EQ(UI4LevelUp::Lid, SelectRoleLayer::kDapangInSlot);

    tapWidget<SelectRoleLayer>("Button_zidan01_1");
    EXPECT_EQ(profile().getIntByTag(ProfileKeys::kLeftSlot), ProfileKeys::kNoStone);
    EXPECT_EQ(UI4LevelUp::Lid, ProfileKeys::kNoStone);
    EXPECT_FALSE(visible(popup, "ImageView_xuanzhong01_1"));
    EXPECT_EQ(popup->getTotalAttack(), SelectRoleLayer::damageAt(0, 1));
    tapWidget<SelectRoleLayer>("Button_zidan01_1");
    EXPECT_EQ(profile().getIntByTag(ProfileKeys::kLeftSlot), SelectRoleLayer::kDapangInSlot);
    EXPECT_EQ(UI4LevelUp::Lid, SelectRoleLayer::kDapangInSlot);
    EXPECT_EQ(popup->getTotalAttack(), both);
}

// A role's upgrade button names the role for the upgrade screen and leaves for it: under a
// popup from the map the menu scene below shows it; from a level's end popup the level is asked
// for a new menu scene.
TEST_F(SelectRoleLayerTest, TheUpgradeButtonLeavesForTheUpgradeScreen) {
    const struct {
        int openedFrom;
        int scenesBelow;  // the level's end popup lies over the level
        int switchAsked;
    } cases[] = {{SelectRoleLayer::kFromMap, 0, -1}, {SelectRoleLayer::kFromLevel, 1, 3}};
    for (const auto& c : cases) {
        profile().setBoolByTag(ProfileKeys::kOpenRole2.name, true);
        runScene();
        for (int i = 0; i < c.scenesBelow; ++i) eng::Director::shared().pushScene(eng::Scene::create());
        stepFrames(1);
        SelectRoleLayer::SelectView = c.openedFrom;
        ASSERT_NE(pushPopup(), nullptr);
        GameWorldScene::g_replaceWhichScene = -1;
        GameUIManager::showWhich = GameUIManager::kMapScreen;
        tapWidget<SelectRoleLayer>("Button_shengji01_2");
        EXPECT_EQ(UI4LevelUpDone::wuQiid, SelectRoleLayer::kTuhao) << c.openedFrom;
        EXPECT_EQ(GameUIManager::showWhich, GameUIManager::kUpgradeScreen) << c.openedFrom;
        EXPECT_EQ(GameWorldScene::g_replaceWhichScene, c.switchAsked) << c.openedFrom;
        EXPECT_EQ(eng::Director::shared().getSceneCount(), 1) << c.openedFrom;
    }
    GameWorldScene::g_replaceWhichScene = -1;
}

// Opened from a level's end popup, start leaves both popups and asks the level for the next
// level; the last level is played again.
TEST_F(SelectRoleLayerTest, StartFromALevelAsksForTheNextLevel) {
    for (const auto& [played, next] : {std::pair{3, 4}, std::pair{16, 16}}) {
        profile().setIntByTag(ProfileKeys::kGameNumber.name, played);
        runScene();
        eng::Director::shared().pushScene(eng::Scene::create());  // the level's end popup
        stepFrames(1);
        SelectRoleLayer::SelectView = 1;
        ASSERT_NE(pushPopup(), nullptr);
        GameWorldScene::g_replaceWhichScene = -1;
        tapWidget<SelectRoleLayer>("Button_kaishi");
        EXPECT_EQ(profile().getIntByTag(ProfileKeys::kGameNumber), next) << played;
        EXPECT_EQ(GameWorldScene::g_replaceWhichScene, 1) << played;
        EXPECT_EQ(eng::Director::shared().getSceneCount(), 1) << played;
        EXPECT_EQ(SelectRoleLayer::SelectView, -1) << played;
    }
    GameWorldScene::g_replaceWhichScene = -1;
}

// After the first win the popup points at the first role's upgrade button: the other buttons
// rest until it is tapped, the chain's next step is stored, and the lesson never comes again.
TEST_F(SelectRoleLayerTest, TheFirstWinLessonLetsOnlyTheFirstUpgradeAnswer) {
    profile().setBoolByTag(ProfileKeys::kIsFirstInTheWinGuide.name(0), true);
    SelectRoleLayer* popup = openFromMap();
    ASSERT_NE(popup, nullptr);
    const auto* guide = dynamic_cast<const GuideLayer*>(popup->getChildByTag(GuideLayer::kTag));
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->getZOrder(), GuideLayer::kZ);
    EXPECT_EQ(guide->getGuideInfo().type, 2);
    EXPECT_EQ(guide->getGuideInfo().centre, SelectRoleLayer::kLessonCentre);
    EXPECT_FLOAT_EQ(guide->getGuideInfo().radius, 80);
    EXPECT_FLOAT_EQ(guide->getScaleX(), 1.1f);
    EXPECT_FALSE(profile().getBoolByTag(ProfileKeys::kIsFirstInTheWinGuide.name(0)));
    EXPECT_TRUE(profile().getBoolByTag(ProfileKeys::kIsFirstInTheWinGuide.name(1)));
    EXPECT_FALSE(popup->isReady());

    tapWidget<SelectRoleLayer>("Button_fanhui");
    tapWidget<SelectRoleLayer>("Button_kaishi");
    EXPECT_EQ(shown<SelectRoleLayer>(), popup) << "only the upgrade button answers";
    tapWidget<SelectRoleLayer>("Button_shengji01");
    EXPECT_EQ(shown<SelectRoleLayer>(), nullptr) << "on to the upgrade screen, where the lesson goes on";
    EXPECT_EQ(GameUIManager::showWhich, GameUIManager::kUpgradeScreen);

    SelectRoleLayer* again = pushPopup();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getChildByTag(GuideLayer::kTag), nullptr);
    EXPECT_TRUE(again->isReady());
}

}  // namespace
}  // namespace vorn::test
