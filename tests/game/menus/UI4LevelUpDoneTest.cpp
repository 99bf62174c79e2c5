#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/hud/GuideLayer.h"
#include "Classes/menus/StoneRoles.h"
#include "Classes/menus/UI4LevelUpDone.h"
#include "Classes/objects/GoldCounterLayer.h"
#include "Classes/shell/AnimationEngine.h"
#include "Classes/shell/RoleData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/io/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/LabelAtlasWidget.h"
#include "engine/ui/LoadingBar.h"
#include "tests/game/menus/MenusFixture.h"

namespace vorn::test {
namespace {

class UI4LevelUpDoneTest : public MenusFixture {
protected:
    void SetUp() override {
        MenusFixture::SetUp();
        UI4LevelUpDone::wuQiid = 0;
        UI4LevelUpDone::m_gChange = 0;
    }

    /// The menu scene showing the upgrade screen of `role`, as the role select leaves it, with
    /// the wallet holding `gold`; the show's frames loaded as the loading screen leaves them.
    UI4LevelUpDone* openScreen(int role, int gold) {
        eng::SpriteFrameCache::shared().addSpriteFramesWithFile("upgrade/shengjila.plist");
        AnimationEngine::sharedEngine()->loadGameAnimation();
        wallet().setRoleGoldNum(gold);
        UI4LevelUpDone::wuQiid = role;
        runScene(GameUIManager::scene());
        // (after a menu scene that ran before has gone and left "none")
        GameUIManager::showWhich = GameUIManager::kUpgradeScreen;
        stepSeconds(GameUIManager::kLoadSeconds + 0.2);
        return shown<UI4LevelUpDone>();
    }

    void tapLevelUp() { tapWidget<UI4LevelUpDone>("Button_shengjianniu"); }

    /// How often the level-up fanfare has been played.
    static long fanfares() {
        const auto& calls = static_cast<eng::SilentAudioBackend&>(eng::AudioEngine::shared().getBackend()).calls();
        return std::count_if(calls.begin(), calls.end(), [](const std::string& call) {
            return call.rfind("playEffect ", 0) == 0 && call.find("highscore_music_effect") != std::string::npos;
        });
    }

    static RoleData& wallet() { return *GameDirector::sharedDirector()->getRoleData(); }
    static int storedLevel(int role) { return eng::UserDefault::shared().getIntegerForKey(ProfileKeys::kStoneLevel.name(role).c_str(), 0); }
    static void storeLevel(int role, int level) { profile().setIntByTag(ProfileKeys::kStoneLevel.name(role), level); }

    static std::string text(UI4LevelUpDone* screen, const char* label) {
        const auto* atlas = eng::findWidgetAs<eng::LabelAtlasWidget>(screen, label);
        return atlas ? atlas->getStringValue() : "(none)";
    }
    static int percent(UI4LevelUpDone* screen, const char* bar) {
        const auto* loading = eng::findWidgetAs<eng::LoadingBar>(screen, bar);
        return loading ? loading->getPercent() : -1;
    }
    /// The three next-level numbers: attack, whole seconds of effect, range.
    static std::vector<std::string> nextValues(UI4LevelUpDone* screen) {
        return {text(screen, "LabelAtlas_gongjixiajishu_0_0"), text(screen, "LabelAtlas_shijianxiajishu_0_1"),
                text(screen, "LabelAtlas_fanweixiajishu_0")};
    }
    static std::vector<std::string> valuesOf(int role, int level) {
        const StoneRoles::Values values = StoneRoles::valuesAt(role, level);
        return {std::to_string(values.damage), std::to_string(static_cast<int>(values.effectSeconds)),
                std::to_string(values.range)};
    }
};

// A new player reaches the screen from the role select's upgrade button: level "01", the
// level-1 numbers with bars against level 15, the level-2 numbers beside them, the price, the
// wallet, and every weapon slot stored at level 1.
TEST_F(UI4LevelUpDoneTest, ANewPlayerSeesLevelOneAndTheNextLevelsNumbers) {
    wallet().setRoleGoldNum(250);
    launch();
    UIMapSeclet* map = startToMap();
    ASSERT_NE(map, nullptr);
    tap(map->levelMarkOnScreen(1));
    tapWidget<SelectRoleLayer>("Button_shengji01");
    stepFrames(2);
    UI4LevelUpDone* screen = shown<UI4LevelUpDone>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(shown<SelectRoleLayer>(), nullptr);
    EXPECT_EQ(shown<GameUIManager>()->getShown(), GameUIManager::kUpgradeScreen);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_FALSE(map->isVisible());

    EXPECT_EQ(text(screen, "LabelAtlas_lv_shuzi_0"), "01");
    EXPECT_EQ(text(screen, "LabelAtlas_xiaohaoshu2"), "60");
    EXPECT_EQ((std::vector<std::string>{text(screen, "LabelAtlas_gongjishuzi_0"), text(screen, "LabelAtlas_shijianshuzi_1"),
                                        text(screen, "LabelAtlas_fanweishuzi")}),
              valuesOf(0, 1));
    EXPECT_EQ(nextValues(screen), valuesOf(0, 2));
    // baobao: attack 10 of 52, effect 1 s of 2, range 20 of 48.
    EXPECT_EQ(percent(screen, "LoadingBar_gongjijindu_1_1"), 19);
    EXPECT_EQ(percent(screen, "LoadingBar_fanweijindu_1"), 50);
    EXPECT_EQ(percent(screen, "LoadingBar_fanweijindu_1_2"), 41);
    EXPECT_EQ(screen->getGoldCounter()->getNumber(), 250);
    EXPECT_TRUE(screen->getLevelUpButton()->isEnabled());
    for (int slot = 0; slot < UI4LevelUpDone::kSlotCount; ++slot) EXPECT_EQ(storedLevel(slot), 1) << "stone" << slot;
    EXPECT_EQ(eng::missingAssetCount(), 0);
}

// What the next level costs, by role and level: a wallet holding exactly that buys it and is
// left empty, and the level goes up by one in the store.
TEST_F(UI4LevelUpDoneTest, TheNextLevelCostsItsPriceFromTheModel) {
    const struct {
        int role;
        int level;
        int price;
    } cases[] = {{0, 1, 60}, {0, 8, 255}, {0, 14, 422}, {1, 1, 100}, {2, 4, 287}, {6, 10, 518}};
    for (const auto& c : cases) {
        storeLevel(c.role, c.level);
        UI4LevelUpDone* screen = openScreen(c.role, c.price);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(text(screen, "LabelAtlas_xiaohaoshu2"), std::to_string(c.price)) << c.role << " at " << c.level;
        tapLevelUp();
        EXPECT_EQ(storedLevel(c.role), c.level + 1) << c.role << " at " << c.level;
        EXPECT_EQ(wallet().getRoleGoldNum(), 0) << c.role << " at " << c.level;
        EXPECT_EQ(screen->getGoldCounter()->getNumber(), 0) << c.role << " at " << c.level;
    }
}

// From 14 to 15 the show plays with its fanfare, 15 is stored, the next-level numbers repeat
// level 15's, and the button rests on its top-level picture: further taps buy nothing and cost
// nothing.
TEST_F(UI4LevelUpDoneTest, FifteenIsTheTopLevel) {
    storeLevel(0, 14);
    UI4LevelUpDone* screen = openScreen(0, 5000);
    ASSERT_NE(screen, nullptr);
    tapLevelUp();
    EXPECT_TRUE(screen->getEffectTimer()->isVisible());
    EXPECT_EQ(fanfares(), 1);
    const int afterFirst = wallet().getRoleGoldNum();
    EXPECT_EQ(afterFirst, 5000 - 422);
    EXPECT_EQ(storedLevel(0), 15);
    EXPECT_EQ(text(screen, "LabelAtlas_lv_shuzi_0"), "15");
    EXPECT_EQ(nextValues(screen), valuesOf(0, 15));
    EXPECT_FALSE(screen->getLevelUpButton()->isEnabled());

    stepSeconds(UI4LevelUpDone::kShowSeconds + 0.1);
    EXPECT_FALSE(screen->getEffectTimer()->isVisible());
    tapLevelUp();
    EXPECT_EQ(storedLevel(0), 15);
    EXPECT_EQ(wallet().getRoleGoldNum(), afterFirst);
    EXPECT_EQ(fanfares(), 1);
    EXPECT_EQ(eng::missingAssetCount(), 0);
}

// A role already at 15 opens with the button resting; another role below 15 opened afterwards
// in the same screen gets it back.
TEST_F(UI4LevelUpDoneTest, TheButtonRestsOnlyForARoleAtTheTop) {
    storeLevel(0, 15);
    UI4LevelUpDone* screen = openScreen(0, 5000);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->getLevelUpButton()->isEnabled());
    EXPECT_EQ(text(screen, "LabelAtlas_xiaohaoshu2"), "0");

    UI4LevelUpDone::wuQiid = 1;
    GameUIManager::showWhich = GameUIManager::kMapScreen;
    stepFrames(1);
    GameUIManager::showWhich = GameUIManager::kUpgradeScreen;
    stepFrames(1);
    EXPECT_TRUE(screen->getLevelUpButton()->isEnabled());
    EXPECT_EQ(text(screen, "LabelAtlas_lv_shuzi_0"), "01");
}

// Short of gold, the tap shows the notice and changes neither the level, the store nor the wallet.
TEST_F(UI4LevelUpDoneTest, AFailedUpgradeChangesNothing) {
    storeLevel(2, 3);
    UI4LevelUpDone* screen = openScreen(2, 230);  // tuhao's level 4 costs 231
    ASSERT_NE(screen, nullptr);
    tapLevelUp();
    EXPECT_EQ(storedLevel(2), 3);
    EXPECT_EQ(screen->getShownLevel(), 3);
    EXPECT_EQ(text(screen, "LabelAtlas_lv_shuzi_0"), "03");
    EXPECT_EQ(wallet().getRoleGoldNum(), 230);
    EXPECT_EQ(screen->getGoldCounter()->getNumber(), 230);
    EXPECT_FALSE(screen->getEffectTimer()->isVisible());
    EXPECT_TRUE(screen->getNoGoldNotice()->isVisible());
    stepSeconds(0.5);
    EXPECT_GT(screen->getNoGoldNotice()->getOpacity(), 200) << "the notice stays a while";
    stepSeconds(1.5);
    EXPECT_EQ(screen->getNoGoldNotice()->getOpacity(), 0);
}

// A level bought and the gold spent on it are in the save after a restart.
TEST_F(UI4LevelUpDoneTest, ABoughtLevelSurvivesARestart) {
    UI4LevelUpDone* screen = openScreen(0, 100);
    ASSERT_NE(screen, nullptr);
    tapLevelUp();
    runScene();
    restartGame();
    EXPECT_EQ(storedLevel(0), 2);
    EXPECT_EQ(wallet().getRoleGoldNum(), 40);
    screen = openScreen(0, 40);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(text(screen, "LabelAtlas_lv_shuzi_0"), "02");
}

// Back leads to the map with the role select over it, the map's counter showing what is left.
TEST_F(UI4LevelUpDoneTest, BackShowsTheMapWithTheRoleSelectAndTheGoldLeft) {
    UI4LevelUpDone* screen = openScreen(0, 300);
    ASSERT_NE(screen, nullptr);
    tapLevelUp();
    tapWidget<UI4LevelUpDone>("Button_fanhuianniu");
    stepFrames(2);
    ASSERT_NE(shown<SelectRoleLayer>(), nullptr);
    EXPECT_EQ(SelectRoleLayer::SelectView, SelectRoleLayer::kFromMap);
    EXPECT_EQ(GameUIManager::eManger, 0);
    eng::Director::shared().popScene();
    stepFrames(1);
    ASSERT_NE(shown<GameUIManager>(), nullptr);
    EXPECT_EQ(shown<GameUIManager>()->getShown(), GameUIManager::kMapScreen);
    UIMapSeclet* map = shown<UIMapSeclet>();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->isVisible());
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(map->getGoldCounter()->getNumber(), 240);
}

// The lesson chain after the first win: while the level-up step runs, back does nothing; a
// level-up tap (even one short of gold) moves on to the back step, in which the level-up
// button only pulses; back then ends the lesson and leaves.
TEST_F(UI4LevelUpDoneTest, TheLessonLetsOneButtonActAtATime) {
    profile().setBoolByTag(ProfileKeys::kIsFirstInTheWinGuide.name(1), true);
    UI4LevelUpDone* screen = openScreen(0, 10);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(profile().getBoolByTag(ProfileKeys::kIsFirstInTheWinGuide.name(1)));
    EXPECT_TRUE(profile().getBoolByTag(ProfileKeys::kIsFirstInTheWinGuide.name(2)));
    const auto lessonCentre = [screen] {
        const auto* guide = dynamic_cast<const GuideLayer*>(screen->getChildByTag(UI4LevelUpDone::kLessonTag));
        return guide ? guide->getGuideInfo().centre : eng::Point(-1, -1);
    };
    EXPECT_EQ(lessonCentre(), eng::Point(350, 210)) << "the overlay lights the level-up button";

    tapWidget<UI4LevelUpDone>("Button_fanhuianniu");
    EXPECT_EQ(GameUIManager::showWhich, GameUIManager::kUpgradeScreen) << "back waits for the level-up step";

    tapLevelUp();
    EXPECT_TRUE(screen->isBackLessonPending());
    EXPECT_EQ(screen->getChildByTag(UI4LevelUpDone::kLessonTag), nullptr) << "a refused level-up shows no back overlay";
    EXPECT_FALSE(profile().getBoolByTag(ProfileKeys::kIsFirstInTheWinGuide.name(2)));
    EXPECT_TRUE(screen->getNoGoldNotice()->isVisible());

    wallet().setRoleGoldNum(1000);
    UI4LevelUpDone::m_gChange = 1;
    stepFrames(1);
    tapLevelUp();
    EXPECT_EQ(storedLevel(0), 1) << "the back step leaves the level-up button to pulse only";
    EXPECT_NE(screen->getLevelUpButton()->getScale(), 1.0f);

    tapWidget<UI4LevelUpDone>("Button_fanhuianniu");
    EXPECT_FALSE(screen->isBackLessonPending());
    EXPECT_EQ(screen->getChildByTag(UI4LevelUpDone::kLessonTag), nullptr);
    EXPECT_EQ(GameUIManager::showWhich, GameUIManager::kMapScreen);
}

// With the gold for it, the lesson's level-up buys the level and the overlay moves on to the
// back button, which takes it away.
TEST_F(UI4LevelUpDoneTest, TheLessonsOverlayMovesFromTheLevelUpToTheBackButton) {
    profile().setBoolByTag(ProfileKeys::kIsFirstInTheWinGuide.name(1), true);
    UI4LevelUpDone* screen = openScreen(0, 1000);
    ASSERT_NE(screen, nullptr);
    const auto lessonAt = [screen](eng::Point centre) {
        const auto* guide = dynamic_cast<const GuideLayer*>(screen->getChildByTag(UI4LevelUpDone::kLessonTag));
        return guide && guide->getGuideInfo().centre == centre && guide->getScaleX() == UI4LevelUpDone::kLessonScaleX;
    };
    EXPECT_TRUE(lessonAt(eng::Point(350, 210)));
    tapLevelUp();
    EXPECT_EQ(storedLevel(0), 2);
    EXPECT_TRUE(lessonAt(eng::Point(80, 620)));
    tapWidget<UI4LevelUpDone>("Button_fanhuianniu");
    EXPECT_EQ(screen->getChildByTag(UI4LevelUpDone::kLessonTag), nullptr);
}

// The arrows climb 5 points a tick and start again from below at 700.
TEST_F(UI4LevelUpDoneTest, ArrowsClimbAndWrapAround) {
    UI4LevelUpDone* screen = openScreen(0, 0);
    ASSERT_NE(screen, nullptr);
    eng::Widget* arrow = eng::findWidget(screen, "ImageView_shengjijiantou1");
    ASSERT_NE(arrow, nullptr);
    arrow->setPositionY(695);
    screen->updateJianTou(UI4LevelUpDone::kArrowSeconds);
    EXPECT_EQ(arrow->getPositionY(), 700);
    screen->updateJianTou(UI4LevelUpDone::kArrowSeconds);
    EXPECT_EQ(arrow->getPositionY(), -95);
}

}  // namespace
}  // namespace vorn::test
