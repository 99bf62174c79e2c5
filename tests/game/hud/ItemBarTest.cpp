#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Classes/bot/RunReport.h"
#include "Classes/enemy/Enemy.h"
#include "Classes/hud/CardIntroLayer.h"
#include "Classes/hud/GameWorldScene.h"
#include "Classes/objects/Gear4Vorn.h"
#include "Classes/shell/MessageNames.h"
#include "Classes/shell/RoleData.h"
#include "Classes/shell/SoundConfig.h"
#include "Classes/shot/SpringBase.h"
#include "Classes/world/GameWorldLayer.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/events/NotificationCenter.h"
#include "engine/graphics/LabelAtlas.h"
#include "engine/ui/Menu.h"
#include "engine/graphics/Sprite.h"
#include "engine/tmx/TMXTiledMap.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/MenuItemSprite.h"
#include "tests/game/hud/LevelSceneFixture.h"

namespace {

using vorn::test::LevelSceneFixture;

constexpr int kTools[] = {GameWorldScene::kShakeTag, GameWorldScene::kRandomTag, GameWorldScene::kHeartTag,
                          GameWorldScene::kIceTag, GameWorldScene::kHeidongTag};

GameProfileConfig& profile() { return *GameDirector::sharedDirector()->getProfileConfig(); }
RoleData& wallet() { return *GameDirector::sharedDirector()->getRoleData(); }

const char* countKey(int tag) {
    switch (tag) {
        case GameWorldScene::kShakeTag: return ProfileKeys::kShakeItems.name;
        case GameWorldScene::kRandomTag: return ProfileKeys::kMysteryItems.name;
        case GameWorldScene::kHeartTag: return ProfileKeys::kHeartItems.name;
        case GameWorldScene::kHeidongTag: return ProfileKeys::kHeidongItems.name;
        default: return ProfileKeys::kIceItems.name;
    }
}

class ItemBarTest : public LevelSceneFixture {
protected:
    eng::MenuItem* item(int tag) const {
        return dynamic_cast<eng::MenuItem*>(m_scene->getHudMenu()->getChildByTag(tag));
    }
    std::set<int> shownTools() const {
        std::set<int> shown;
        for (int tag : kTools)
            if (item(tag) && item(tag)->isVisible()) shown.insert(tag);
        return shown;
    }
    /// A finger on the item, as a player taps it.
    void tapItem(int tag) {
        eng::MenuItem* button = item(tag);
        ASSERT_NE(button, nullptr);
        tap(button->getParent()->convertToWorldSpace(button->getPosition()));
    }
    /// The level built and its mission popup confirmed: play runs.
    void open(int chapter, int level) {
        playing(chapter, level);
        m_scene = openPlayingLevel();
        ASSERT_NE(m_scene, nullptr);
        stepFrames(2);
    }
    std::vector<Enemy*> enemies() const {
        std::vector<Enemy*> all;
        for (eng::Ref* object : m_scene->getWorldLayer()->getEnemyArray()->snapshot())
            all.push_back(dynamic_cast<Enemy*>(object));
        return all;
    }

    CardIntroLayer* shownCard() const {
        for (eng::Node* child : m_scene->getChildren())
            if (auto* card = dynamic_cast<CardIntroLayer*>(child)) return card;
        return nullptr;
    }

    GameWorldScene* m_scene = nullptr;
};

// A level's first play shows the tools its chapter and level have reached; any later play shows
// those of the highest level reached.
TEST_F(ItemBarTest, ShowsTheToolsTheLevelHasReached) {
    using GWS = GameWorldScene;
    struct Case {
        int chapter, level;
        bool firstPlay;
        int reached;
        std::set<int> shown;
    };
    const Case cases[] = {
        {1, 2, true, 1, {}},
        {1, 4, true, 1, {GWS::kShakeTag}},
        {1, 10, true, 1, {GWS::kHeartTag, GWS::kShakeTag}},
        {1, 10, false, 10, {GWS::kHeartTag, GWS::kShakeTag}},
        {1, 5, false, 2, {}},
        {1, 5, false, 12, {GWS::kShakeTag, GWS::kHeartTag, GWS::kIceTag, GWS::kRandomTag, GWS::kHeidongTag}},
        {2, 1, true, 1, {GWS::kShakeTag, GWS::kHeartTag, GWS::kIceTag, GWS::kRandomTag, GWS::kHeidongTag}},
    };
    for (const Case& c : cases) {
        profile().setBoolByTag(ProfileKeys::kFirstGuide.name(c.level), c.firstPlay);
        profile().setIntByTag(ProfileKeys::kOpenLevelCount.name, c.reached);
        // Chapter 2 has no maps of its own yet; its tools are chosen before the map is read.
        playing(c.chapter, c.level);
        m_scene = openBuiltLevel();
        ASSERT_NE(m_scene, nullptr);
        EXPECT_EQ(shownTools(), c.shown) << c.chapter << "-" << c.level << (c.firstPlay ? " first" : " again");
    }
}

// The first plays of levels 3, 9 and 12 bring their new tools in a few seconds after the level
// is built; the tools already there make room to the right, and the mystery tool and the black
// hole come in above.
TEST_F(ItemBarTest, AFirstPlayRevealsItsNewToolsWhereEveryLaterPlayShowsThem) {
    using GWS = GameWorldScene;
    struct Case {
        int level;
        std::set<int> tools;
    };
    const Case cases[] = {
        {3, {GWS::kShakeTag}},
        {9, {GWS::kHeartTag, GWS::kShakeTag}},
        {12, {GWS::kIceTag, GWS::kHeartTag, GWS::kShakeTag, GWS::kRandomTag, GWS::kHeidongTag}},
    };
    for (const Case& c : cases) {
        profile().setIntByTag(ProfileKeys::kOpenLevelCount.name, c.level);
        profile().setBoolByTag(ProfileKeys::kFirstGuide.name(c.level), false);
        open(1, c.level);
        std::map<int, eng::Point> later;
        for (int tag : shownTools()) later[tag] = item(tag)->getPosition();
        EXPECT_EQ(later.size(), c.tools.size()) << c.level;

        profile().setBoolByTag(ProfileKeys::kFirstGuide.name(c.level), true);
        open(1, c.level);
        const std::set<int> before = shownTools();
        stepSeconds(4);
        EXPECT_EQ(shownTools(), c.tools) << c.level;
        EXPECT_LT(before.size(), c.tools.size()) << c.level;
        for (int tag : c.tools) EXPECT_EQ(item(tag)->getPosition(), later[tag]) << c.level << " tool " << tag;
    }
}

// On the first play of levels 2 and 6 the new stone's slot waits for its card and comes in when
// the card is touched away.
TEST_F(ItemBarTest, TheStonesCardBringsItsSlotIn) {
    for (int tag : {GameWorldScene::kSlot1Tag, GameWorldScene::kSlot2Tag}) {
        const int level = tag == GameWorldScene::kSlot1Tag ? 2 : 6;
        profile().setBoolByTag(ProfileKeys::kFirstGuide.name(level), true);
        open(1, level);
        EXPECT_FALSE(item(tag)->isVisible()) << level;
        CardIntroLayer* card = nullptr;
        for (int frame = 0; frame < 45 * 20 && !(card = shownCard()); ++frame) stepFrames(1);
        ASSERT_NE(card, nullptr) << level;
        for (int frame = 0; frame < 45 * 5 && !card->canTouch(); ++frame) stepFrames(1);
        tap(eng::Point(240, 400));
        stepSeconds(4);  // the card and the rainbow leave, then the slot comes in
        EXPECT_TRUE(item(tag)->isVisible()) << level;
    }
}

TEST_F(ItemBarTest, ANewPlayerHasTwoOfEachTool) {
    open(1, 13);
    for (int tag : kTools) {
        EXPECT_EQ(profile().getIntByTag(countKey(tag)), 2) << tag;
        EXPECT_EQ(m_scene->toolCount(tag), 2) << tag;
    }
}

// Each tool used takes one from its stored count, plays its sound and starts its effect (its
// button rests while the effect runs); with none left the tap only says so.
TEST_F(ItemBarTest, AToolTakesOneFromItsCountAndWithNoneLeftDoesNothing) {
    for (int tag : {GameWorldScene::kShakeTag, GameWorldScene::kIceTag}) {
        for (int owned : {1, 0}) {
            profile().setIntByTag(countKey(tag), owned);
            open(1, 13);
            stepSeconds(6);  // enemies are on stage
            m_log.clear();
            m_log.includeInfo();
            silentAudio().clearCalls();
            tapItem(tag);
            EXPECT_EQ(profile().getIntByTag(countKey(tag)), 0) << tag;
            EXPECT_EQ(item(tag)->isEnabled(), owned == 0) << tag << " with " << owned;
            EXPECT_EQ(m_scene->getUseToolCount(), owned) << tag;
            EXPECT_EQ(m_scene->getWorldLayer()->getGamingInfo().useTool, owned) << "what the missions read";
            EXPECT_EQ(timesPlayed(SoundConfig::getEffectByTag(EFFECT_BUTTON)), 1) << tag;
            EXPECT_EQ(m_log.anyContaining("none left"), owned == 0) << tag << " with " << owned;
        }
    }
}

TEST_F(ItemBarTest, IceHoldsEveryEnemyForTenSeconds) {
    open(1, 13);
    stepSeconds(6);
    ASSERT_FALSE(enemies().empty());
    tapItem(GameWorldScene::kIceTag);
    for (Enemy* enemy : enemies()) EXPECT_TRUE(enemy->isFrozen());
    const std::vector<Enemy*> frozen = enemies();
    const eng::Point before = frozen.front()->getLogicPosition();
    stepSeconds(5);
    EXPECT_EQ(frozen.front()->getLogicPosition(), before);
    EXPECT_FALSE(item(GameWorldScene::kIceTag)->isEnabled()) << "no second freeze while one runs";
    stepSeconds(5.5);
    EXPECT_TRUE(item(GameWorldScene::kIceTag)->isEnabled());
    for (Enemy* enemy : enemies()) EXPECT_FALSE(enemy->isFrozen());
}

TEST_F(ItemBarTest, TheHeartFliesToTheVornAndGivesThreeLife) {
    open(1, 13);
    Gear4Vorn* vorn = m_scene->getWorldLayer()->getVorn();
    ASSERT_NE(vorn, nullptr);
    vorn->damage(5);
    stepSeconds(1);
    tapItem(GameWorldScene::kHeartTag);
    EXPECT_EQ(vorn->getCurrentBlood(), 5) << "the heart is still flying";
    EXPECT_EQ(timesPlayed(SoundConfig::getEffectByTag(EFFECT_ADDBLOOD_BUTTON)), 1);
    stepSeconds(1.5);
    EXPECT_EQ(vorn->getCurrentBlood(), 8);
    EXPECT_EQ(profile().getIntByTag(ProfileKeys::kHeartItems.name), 1);
}

TEST_F(ItemBarTest, TheShakePromptArmsTheWorldAndGivesUpAfterFiveSeconds) {
    open(1, 13);
    tapItem(GameWorldScene::kShakeTag);
    EXPECT_NE(m_scene->getChildByTag(GameWorldScene::kShakePromptTag), nullptr);
    EXPECT_FALSE(item(GameWorldScene::kShakeTag)->isEnabled());
    stepSeconds(1.1);
    GameWorldLayer* world = m_scene->getWorldLayer();
    EXPECT_TRUE(world->isShakeArmed());
    EXPECT_EQ(world->getAccelMode(), 1);
    stepSeconds(5.1);
    EXPECT_FALSE(world->isShakeArmed());
    EXPECT_EQ(m_scene->getChildByTag(GameWorldScene::kShakePromptTag), nullptr);
    EXPECT_TRUE(item(GameWorldScene::kShakeTag)->isEnabled());
    EXPECT_EQ(profile().getIntByTag(ProfileKeys::kShakeItems.name), 1) << "the tool is not given back";
}

// A firm tilt right or up fires the armed shake: every enemy on show is thrown off and counted,
// the prompt goes and the controls come back; a tilt the other way does nothing.
TEST_F(ItemBarTest, AShakeThrowsOffEveryEnemyOnShow) {
    open(1, 13);
    stepSeconds(8);
    GameWorldLayer* world = m_scene->getWorldLayer();
    ASSERT_FALSE(enemies().empty());
    tapItem(GameWorldScene::kShakeTag);
    stepSeconds(1.1);  // the prompt has faded in and armed the shake
    ASSERT_TRUE(world->isShakeArmed());
    auto tilt = [this](float x, float y) {
        m_feed.deliver(InputEvent{0, InputEvent::Kind::Tilt, x, y});
        stepFrames(1);
        m_feed.deliver(InputEvent{0, InputEvent::Kind::Tilt, 0, 0});
    };
    tilt(-0.9f, -0.9f);
    EXPECT_TRUE(world->isShakeArmed()) << "a tilt the other way";
    std::size_t onShow = 0;
    for (Enemy* enemy : enemies()) onShow += enemy->getMySprite()->getOpacity() == 255 ? 1 : 0;
    ASSERT_GT(onShow, 0u);
    const int killsBefore = world->getKillCount();
    tilt(0.6f, 0);
    EXPECT_FALSE(world->isShakeArmed());
    EXPECT_EQ(world->getKillCount(), killsBefore + static_cast<int>(onShow));
    EXPECT_EQ(m_scene->getChildByTag(GameWorldScene::kShakePromptTag), nullptr);
    EXPECT_TRUE(item(GameWorldScene::kShakeTag)->isEnabled());
    EXPECT_FALSE(m_scene->isScheduled(&GameWorldScene::guidYYDel));
}

// The black-hole button asks for a tap on the ground: one where the map has no mark is refused
// with a note and the prompt waits on; one on the marks drops the hole there and uses an item.
TEST_F(ItemBarTest, TheBlackHoleGoesOnlyOnMarkedGroundAndUsesOneItem) {
    open(1, 13);
    GameWorldLayer* world = m_scene->getWorldLayer();
    const int shotsBefore = world->getSpringBase()->getShotCount();
    tapItem(GameWorldScene::kHeidongTag);
    ASSERT_TRUE(m_scene->isBlackHolePromptShown());
    struct Case {
        const char* what;
        eng::Point tap;
        bool placed;
        int left;
    } const cases[] = {
        {"below the marked rows, by the Vorn's life", {440, 140}, false, 2},
        {"on the marked field", {240, 420}, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tap(c.tap);
        const eng::Node* hole = world->getTiledMap()->getChildByTag(GameWorldLayer::kBlackHoleTag);
        EXPECT_EQ(hole != nullptr, c.placed);
        EXPECT_EQ(m_scene->getChildByTag(GameWorldScene::kBlackHoleRefusalTag) != nullptr, !c.placed);
        EXPECT_EQ(m_scene->isBlackHolePromptShown(), !c.placed);
        EXPECT_EQ(m_scene->toolCount(GameWorldScene::kHeidongTag), c.left);
        if (hole) {
            const eng::Point onScreen = hole->getParent()->convertToWorldSpace(hole->getPosition());
            EXPECT_NEAR(onScreen.x, c.tap.x, 0.5);
            EXPECT_NEAR(onScreen.y, c.tap.y, 0.5);
        }
    }
    EXPECT_EQ(world->getSpringBase()->getShotCount(), shotsBefore) << "the taps were the prompt's, not the slingshot's";
    tapItem(GameWorldScene::kHeidongTag);
    EXPECT_FALSE(m_scene->isBlackHolePromptShown()) << "one hole at a time";
    stepSeconds(4.6);
    EXPECT_EQ(world->getTiledMap()->getChildByTag(GameWorldLayer::kBlackHoleTag), nullptr);
    tapItem(GameWorldScene::kHeidongTag);
    EXPECT_TRUE(m_scene->isBlackHolePromptShown()) << "the next one may be dropped once it has gone";
}

// With none left, the mystery tool's roll is bought for exactly 2000 gold; with less gold the tap
// leaves the wallet alone and rolls nothing.
TEST_F(ItemBarTest, TheMysteryToolIsBoughtForItsPriceOnlyWithEnoughGold) {
    struct Case {
        int gold;
        int walletAfter;
        int usesCounted;
    };
    for (const Case& c : {Case{2000, 0, 2}, Case{5000, 3000, 2}, Case{1999, 1999, 0}}) {
        profile().setIntByTag(ProfileKeys::kMysteryItems.name, 0);
        wallet().setRoleGoldNum(c.gold);
        open(1, 13);
        tapItem(GameWorldScene::kRandomTag);
        EXPECT_EQ(wallet().getRoleGoldNum(), c.walletAfter) << c.gold;
        EXPECT_EQ(m_scene->getGoldNum(), c.walletAfter) << c.gold;
        tapItem(GameWorldScene::kRandomTag);  // uses the rolled tool
        EXPECT_EQ(wallet().getRoleGoldNum(), c.walletAfter) << "the second tap is not paid again";
        EXPECT_EQ(m_scene->getUseToolCount(), c.usesCounted) << c.gold;
        EXPECT_EQ(profile().getIntByTag(ProfileKeys::kMysteryItems.name), 0);
    }
}

// Ice rolled by the "?" tool while a freeze runs cannot be used until that freeze ends.
TEST_F(ItemBarTest, RollingIceDuringAFreezeWaitsForTheFreezeToEnd) {
    constexpr int kRolledIce = 1;
    profile().setIntByTag(ProfileKeys::kMysteryItems.name, 20);
    open(1, 13);
    bool rolledIce = false;
    for (int roll = 0; roll < 20 && !rolledIce; ++roll) {
        tapItem(GameWorldScene::kIceTag);  // a freeze runs (the ice button rests during it)
        tapItem(GameWorldScene::kRandomTag);
        ASSERT_TRUE(m_scene->isRolling());
        rolledIce = m_scene->getRolledItem() == kRolledIce;
        if (rolledIce) break;
        EXPECT_TRUE(item(GameWorldScene::kRandomTag)->isEnabled());
        tapItem(GameWorldScene::kRandomTag);  // used: a shake prompt or a heart
        stepSeconds(11);                      // the freeze and any prompt are over
        profile().setIntByTag(ProfileKeys::kIceItems.name, 2);
    }
    ASSERT_TRUE(rolledIce) << "twenty rolls without ice";
    EXPECT_FALSE(item(GameWorldScene::kRandomTag)->isEnabled());
    stepSeconds(10.5);
    EXPECT_TRUE(item(GameWorldScene::kRandomTag)->isEnabled());
}

// A slot tap swaps the slingshot's stone with the slot's; a special stone the wallet can no
// longer pay goes back into its slot by itself.
TEST_F(ItemBarTest, AStoneSlotSwapsStonesAndTakesBackWhatCannotBePaid) {
    profile().setIntByTag(ProfileKeys::kLeftSlot.name, 0);  // dapang
    wallet().setRoleGoldNum(500);
    open(1, 13);
    SpringBase* slingshot = m_scene->getWorldLayer()->getSpringBase();
    ASSERT_NE(slingshot, nullptr);
    ASSERT_TRUE(item(GameWorldScene::kSlot1Tag)->isVisible());
    ASSERT_EQ(slingshot->getBulletType(), 0);
    auto slotLooksGrey = [this] {
        auto* slot = dynamic_cast<eng::MenuItemSprite*>(item(GameWorldScene::kSlot1Tag));
        return dynamic_cast<eng::Sprite*>(slot->getNormalImage())->isGrey();
    };
    EXPECT_FALSE(slotLooksGrey());
    tapItem(GameWorldScene::kSlot1Tag);
    EXPECT_EQ(slingshot->getBulletType(), 4);
    stepSeconds(2);  // reloaded
    ASSERT_TRUE(slingshot->isLoaded());
    EXPECT_TRUE(item(GameWorldScene::kSlot1Tag)->isEnabled());
    eng::NotificationCenter::shared().postNotification(msg::gold_num_tag, eng::String::create("-500"));
    stepFrames(2);
    EXPECT_EQ(slingshot->getBulletType(), 0) << "the dapang stone went back into its slot";
    EXPECT_TRUE(slotLooksGrey()) << "the wallet cannot pay the stone the slot shows";
}

TEST_F(ItemBarTest, DoubleGoldDoublesOnlyWhatIsEarnedDuringItsPeriod) {
    profile().setBoolByTag(ProfileKeys::kIsDoubleGoldGuide.name, false);
    open(1, 13);
    RewardEffects& effects = *GameDirector::sharedDirector()->getEffects();
    auto earned = [&](int amount) {
        const int before = wallet().getRoleGoldNum();
        effects.showGoldEffectByFont(m_scene, eng::Point(240, 400), amount, 1);
        return wallet().getRoleGoldNum() - before;
    };
    EXPECT_EQ(earned(50), 50);
    m_scene->menu_callbackD(nullptr);
    stepFrames(1);
    ASSERT_TRUE(m_scene->isDoubleGoldRunning());
    EXPECT_EQ(m_scene->getDoubleGoldLabel()->getString(), "30");
    EXPECT_EQ(earned(50), 100);
    EXPECT_EQ(earned(-20), -20) << "a loss is never doubled";
    stepSeconds(29.5);
    EXPECT_TRUE(m_scene->isDoubleGoldRunning());
    stepSeconds(2);
    EXPECT_FALSE(m_scene->isDoubleGoldRunning());
    EXPECT_EQ(earned(50), 50);
}

TEST_F(ItemBarTest, TheFirstBoosterTapExplainsItFirst) {
    open(1, 13);
    m_scene->menu_callbackD(nullptr);
    stepFrames(2);
    EXPECT_FALSE(profile().getBoolByTag(ProfileKeys::kIsDoubleGoldGuide));
    EXPECT_FALSE(GameWorldScene::m_isdouble) << "the explanation's OK button starts it";
    ASSERT_EQ(eng::Director::shared().getSceneCount(), 2);
    tap(eng::Point(240, 230));  // its OK button
    stepFrames(2);
    EXPECT_EQ(eng::Director::shared().getSceneCount(), 1);
    EXPECT_TRUE(m_scene->isDoubleGoldRunning());
}

// A gold-mode run is a level scene pushed over the level; its clock counts 20 down to 1, then
// the run's scene goes and its result shows over the level it came from.
TEST_F(ItemBarTest, AGoldRunLastsTwentySecondsAndEndsInItsResult) {
    profile().setBoolByTag(ProfileKeys::kIsGoldModeGuide.name, false);
    wallet().setRoleGoldNum(100);
    open(1, 13);
    GameWorldScene* level = m_scene;
    level->menu_callbackgold(nullptr);
    EXPECT_TRUE(GameWorldScene::m_isGoldMode);
    stepFrames(1);
    ASSERT_EQ(eng::Director::shared().getSceneCount(), 2);
    GameWorldScene* run = GameWorldScene::g_GameWorldScene;
    ASSERT_NE(run, level);
    while (run->getLoadStep() < 1) stepFrames(1);
    EXPECT_EQ(run->getLevelName(), "gold");
    EXPECT_EQ(run->getGoldModeLabel()->getString(), "20");
    EXPECT_EQ(GameWorldScene::g_totelGoldModeNum, 100);
    stepSeconds(10.1);
    EXPECT_EQ(run->getGoldModeLabel()->getString(), "10");
    stepSeconds(10);
    stepFrames(2);
    EXPECT_FALSE(GameWorldScene::m_isGoldMode);
    EXPECT_EQ(eng::Director::shared().getSceneCount(), 2) << "the level and the result above it";
    EXPECT_EQ(RunReport::screenName(eng::Director::shared().getRunningScene()), "UIPopGoldWin");
    tap(eng::Point(240, 160));  // collect
    stepFrames(2);
    EXPECT_EQ(eng::Director::shared().getSceneCount(), 1);
    EXPECT_EQ(GameWorldScene::g_GameWorldScene, level) << "the level the run was started from is back";
}

}  // namespace
