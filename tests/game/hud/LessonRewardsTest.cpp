// What the lessons and the gold map hand the player: the card introduction of a new stone, the
// reward icon, and the gold run's result.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/hud/CardIntroLayer.h"
#include "Classes/hud/Reward4Gear.h"
#include "Classes/hud/UIPopGoldWin.h"
#include "Classes/shell/MessageNames.h"
#include "Classes/shell/RoleData.h"
#include "engine/base/String.h"
#include "engine/events/NotificationCenter.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/ui/LabelAtlasWidget.h"
#include "tests/game/hud/ResultsFixture.h"

namespace {

using vorn::test::ResultsFixture;

class LessonRewardsTest : public ResultsFixture {
protected:
    void SetUp() override {
        ResultsFixture::SetUp();
        eng::SpriteFrameCache::shared().addSpriteFramesWithFile("card/card_zhuangshi.plist");
        for (const char* name : kHeard)
            eng::NotificationCenter::shared().addObserver(
                this,
                [this, name](eng::Ref* object) {
                    const auto* text = dynamic_cast<eng::String*>(object);
                    m_heard.push_back(std::string(name) + (text ? " " + text->value() : ""));
                },
                name);
    }
    void TearDown() override {
        for (const char* name : kHeard) eng::NotificationCenter::shared().removeObserver(this, name);
        ResultsFixture::TearDown();
    }

    /// Steps until the introduction's current card takes touches (or 5 s have gone).
    void untilTouchable(const CardIntroLayer* intro) {
        for (int frame = 0; !intro->canTouch() && frame < framesFor(5); ++frame) stepFrames(1);
    }

    static constexpr const char* kHeard[] = {msg::remuse_game, msg::userguide, msg::shiyong_stone, msg::skill_yao_1_yao};
    std::vector<std::string> m_heard;
};

// Level 2's lesson: the rainbow and the dapang card come in, the card waits for a touch, goes,
// the rainbow leaves; the level resumes with the stone named and the next lesson step is asked for.
TEST_F(LessonRewardsTest, TheCardIntroductionShowsEachCardUntilTouched) {
    playing(1, 2);
    GameWorldScene* scene = openPlayingLevel();
    ASSERT_NE(scene, nullptr);
    CardIntro record;
    record.pictures[0] = "card/card_renwu_dapang.png";
    record.pictures[2] = "card/card_renwu_tuhao.png";  // a gap in the record is no card
    record.caption = "大胖一个牛X的怪物";
    CardIntroLayer* intro = CardIntroLayer::createCardIntroLayer(record);
    ASSERT_NE(intro, nullptr);
    eng::RefPtr<CardIntroLayer> keep(intro);
    scene->addChild(intro, 999999999);
    stepFrames(1);

    untilTouchable(intro);
    ASSERT_TRUE(intro->canTouch());
    eng::RefPtr<eng::Sprite> first(intro->getCurrentCard());
    EXPECT_EQ(first->getPosition(), eng::Point(240, 400));
    EXPECT_FLOAT_EQ(first->getScaleX(), 1.0f);
    tap(eng::Point(20, 20));
    EXPECT_TRUE(intro->canTouch()) << "a touch beside the card is not taken";
    tap(eng::Point(240, 400));
    EXPECT_FALSE(intro->canTouch());

    untilTouchable(intro);
    ASSERT_TRUE(intro->canTouch()) << "the second card came";
    EXPECT_EQ(first->getParent(), nullptr) << "the first card went";
    EXPECT_TRUE(m_heard.empty());
    tap(eng::Point(240, 400));
    stepSeconds(2.0 + 1.0 + 0.2);
    EXPECT_EQ(intro->getParent(), nullptr) << "the layer removed itself";
    EXPECT_EQ(m_heard, (std::vector<std::string>{"remuse_game showdapang", "userguide show_dapang"}));
    EXPECT_EQ(eng::missingAssetCount(), 0);
}

// Each icon posts its own use when tapped, then goes; a type the game lacks gives no icon.
TEST_F(LessonRewardsTest, ARewardIconPutsItsRewardToUse) {
    const struct {
        int type;
        const char* heard;
    } cases[] = {
        {Reward4Gear::kDapangStone, "shiyong_stone manji_dapang"},
        {Reward4Gear::kBaobaoStone, "shiyong_stone manji_baobao"},
        {Reward4Gear::kShake, "skill_yao_1_yao"},
    };
    GameWorldScene* scene = openPlayingLevel();
    ASSERT_NE(scene, nullptr);
    for (const auto& c : cases) {
        m_heard.clear();
        Reward4Gear* icon = Reward4Gear::creatReward(c.type);
        ASSERT_NE(icon, nullptr) << c.type;
        eng::RefPtr<Reward4Gear> keep(icon);
        icon->setPosition(100, 600);
        scene->addChild(icon, 999999);
        stepFrames(1);
        tap(eng::Point(100, 600));
        EXPECT_EQ(m_heard, std::vector<std::string>{c.heard}) << c.type;
        EXPECT_EQ(icon->getParent(), nullptr) << "the icon went";
    }
    EXPECT_EQ(Reward4Gear::creatReward(12), nullptr);
}

// The gold run's result shows what the run brought in (never below 0), then closes once.
TEST_F(LessonRewardsTest, TheGoldRunsResultShowsWhatItBroughtIn) {
    const struct {
        int atStart, now;
        const char* shown;
    } cases[] = {{100, 350, "250"}, {300, 120, "0"}};
    RoleData& wallet = *GameDirector::sharedDirector()->getRoleData();
    for (const auto& c : cases) {
        closePopups();
        ASSERT_NE(openPlayingLevel(), nullptr);
        GameWorldScene::g_totelGoldModeNum = c.atStart;
        wallet.setRoleGoldNum(c.now);
        GameWorldScene::pushOverSnapshot(UIPopGoldWin::create());
        stepFrames(1);
        UIPopGoldWin* popup = shown<UIPopGoldWin>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(eng::findWidgetAs<eng::LabelAtlasWidget>(popup, "LabelAtlas_jinbishuzi")->getStringValue(), c.shown);
        EXPECT_EQ(GameWorldScene::g_totelGoldModeNum, 0);
        tapWidget(popup, "Button_lingqu");
        EXPECT_EQ(eng::Director::shared().getSceneCount(), 1) << "popped, once";
        EXPECT_NE(shown<GameWorldScene>(), nullptr);
    }
}

}  // namespace
