#include "Classes/hud/GuideLayer.h"
#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/hud/EnemyCard.h"
#include "Classes/hud/GameWorldScene.h"
#include "Classes/menus/BestiaryLayer.h"
#include "Classes/objects/GoldCounterLayer.h"
#include "Classes/shell/AnimationEngine.h"
#include "Classes/shell/RoleData.h"
#include "Classes/world/GameWorldLayer.h"
#include "Classes/world/LevelResume.h"
#include "engine/graphics/Sprite.h"
#include "engine/tmx/TMXTiledMap.h"
#include "engine/ui/MenuItem.h"
#include "tests/game/menus/MenusFixture.h"

namespace vorn::test {
namespace {

class UIMapSecletTest : public MenusFixture {
protected:
    /// The map screen of a menu scene, shown as after the loading time; the game's animations
    /// are loaded as the loading screen leaves them.
    UIMapSeclet* openMap() {
        AnimationEngine::sharedEngine()->loadGameAnimation();
        runScene(GameUIManager::scene());
        stepSeconds(GameUIManager::kLoadSeconds + 0.2);
        return shown<UIMapSeclet>();
    }

    static eng::Node* levelMark(UIMapSeclet* map, int level) {
        return map->getMap()->getChildByTag(UIMapSeclet::kLevelMenuTag)->getChildByTag(UIMapSeclet::kFirstLevelTag + level - 1);
    }

    /// The star rating hung on a level mark, if any (the mark's own pictures lie far below it).
    static const eng::Sprite* rating(const eng::Node* mark) {
        for (const eng::Node* child : mark->getChildren())
            if (child->getZOrder() == 0)
                if (const auto* sprite = dynamic_cast<const eng::Sprite*>(child)) return sprite;
        return nullptr;
    }

    /// Scrolls the map so that the level's mark stands mid-screen, or as near as the map allows.
    static void bringIntoView(UIMapSeclet* map, int level) {
        eng::Node* tiles = map->getMap();
        const float lowest = 800 - tiles->getContentSize().height;
        const float markInMap = map->levelMarkOnScreen(level).y - tiles->getPositionY();
        tiles->setPositionY(std::clamp(400 - markInMap, lowest, 0.0f));
    }

    /// A run of `level` left after its first wave started.
    static void storeFirstWaveOf(int level) {
        ResumePoint point;
        point.chapter = 1;
        point.level = level;
        point.wave = 1;
        point.vornLife = 7;
        LevelResume::save(point);
    }
    static eng::Node* resumeBadge(UIMapSeclet* map) {
        return map->getMap()->getChildByTag(UIMapSeclet::kLevelMenuTag)->getChildByTag(UIMapSeclet::kResumeBadgeTag);
    }
    /// Taps the badge of `level` and checks the level opens playing on from its stored wave.
    void tapBadgeAndPlayOn(UIMapSeclet* map, eng::Node* badge, int level) {
        bringIntoView(map, level);
        tap(badge->getParent()->convertToWorldSpace(badge->getPosition()));
        stepSeconds(1);
        ASSERT_NE(GameWorldScene::g_GameWorldScene, nullptr) << "the badge opens the level";
        EXPECT_EQ(profile().getIntByTag(ProfileKeys::kGameNumber), level);
        stepSeconds(GameWorldScene::kLoadDelay + 0.2);
        ASSERT_TRUE(GameWorldScene::g_GameWorldScene->getResumePoint().has_value());
        EXPECT_EQ(GameWorldScene::g_GameWorldScene->getWorldLayer()->getWaveIdx(), 2);
    }

    /// The bestiary button's box on the screen.
    static eng::Rect bestiaryButton(UIMapSeclet* map) {
        const eng::Node* menu = map->getChildByTag(UIMapSeclet::kBestiaryMenuTag);
        if (!menu || menu->getChildren().empty()) return eng::Rect();
        const eng::Node* button = menu->getChildren().front();
        const eng::Rect box = button->getBoundingBox();
        const eng::Point low = menu->convertToWorldSpace(box.origin);
        return eng::Rect(low.x, low.y, box.size.width, box.size.height);
    }

    void drag(eng::Point from, float stepY, int moves) {
        eng::TouchDispatcher& touches = eng::TouchDispatcher::shared();
        touches.dispatchBegan(1, from);
        eng::Point at = from;
        for (int i = 0; i < moves; ++i) {
            at.y += stepY;
            touches.dispatchMoved(1, at);
        }
        touches.dispatchEnded(1, at);
        stepFrames(1);
    }
};

// Levels up to the first one not yet won open the role select with the level stored; the
// locked ones above refuse the tap and change nothing.
TEST_F(UIMapSecletTest, OnlyOpenLevelsOpenTheRoleSelect) {
    profile().setIntByTag(ProfileKeys::kOpenLevelCount.name, 3);
    UIMapSeclet* map = openMap();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->getPassed(), 2);
    const struct {
        int level;
        bool opens;
    } cases[] = {{1, true}, {3, true}, {4, false}, {16, false}};
    for (const auto& c : cases) {
        profile().setIntByTag(ProfileKeys::kGameNumber.name, 0);
        bringIntoView(map, c.level);
        tap(map->levelMarkOnScreen(c.level));
        EXPECT_EQ(shown<SelectRoleLayer>() != nullptr, c.opens) << "level " << c.level;
        EXPECT_EQ(profile().getIntByTag(ProfileKeys::kGameNumber), c.opens ? c.level : 0) << "level " << c.level;
        if (c.opens) {
            eng::Director::shared().popScene();
            stepFrames(1);
        }
    }
}

// The map tells the story so far: the road up to the next level, the stars won, a mark over
// the next level, grey marks after it, and the wallet (at most 999999) on the counter.
TEST_F(UIMapSecletTest, ShowsTheRoadTravelledTheStarsAndTheWallet) {
    profile().setIntByTag(ProfileKeys::kOpenLevelCount.name, 3);
    profile().setIntByTag(ProfileKeys::kLevelStars.name(1), 3);
    profile().setIntByTag(ProfileKeys::kLevelStars.name(2), 1);
    GameDirector::sharedDirector()->getRoleData()->setRoleGoldNum(1234567);
    GameDirector::sharedDirector()->getRoleData()->setRoleDiamondNum(-5);
    UIMapSeclet* map = openMap();
    ASSERT_NE(map, nullptr);

    int roadPieces = 0;
    for (const eng::Node* child : map->getMap()->getChildren())
        if (child->getZOrder() == 0 && dynamic_cast<const eng::Sprite*>(child)) ++roadPieces;
    EXPECT_EQ(roadPieces, 2);
    EXPECT_NE(rating(levelMark(map, 1)), nullptr);
    EXPECT_NE(rating(levelMark(map, 2)), nullptr);
    EXPECT_EQ(rating(levelMark(map, 3)), nullptr);
    EXPECT_EQ(levelMark(map, 3)->getColor(), eng::Color3B::white());
    EXPECT_NE(levelMark(map, 4)->getColor(), eng::Color3B::white());

    EXPECT_EQ(map->getGoldCounter()->getNumber(), 999999);
    EXPECT_EQ(GameDirector::sharedDirector()->getRoleData()->getRoleDiamondNum(), 0);
    EXPECT_EQ(eng::missingAssetCount(), 0);
}

// Dragging scrolls the map by moves of more than 4 points, never past its top or bottom edge.
TEST_F(UIMapSecletTest, DragsScrollWithinTheMap) {
    profile().setBoolByTag(ProfileKeys::kIsOpenLevel.name, true);  // no first-time hint
    UIMapSeclet* map = openMap();
    ASSERT_NE(map, nullptr);
    eng::Node* tiles = map->getMap();
    const float lowest = 800 - tiles->getContentSize().height;
    ASSERT_LT(lowest, 0);
    EXPECT_FLOAT_EQ(tiles->getPositionY(), lowest);

    drag(eng::Point(20, 300), 4, 40);
    EXPECT_FLOAT_EQ(tiles->getPositionY(), lowest) << "moves of 4 points never scroll";
    drag(eng::Point(20, 300), 10, 5);
    EXPECT_FLOAT_EQ(tiles->getPositionY(), lowest + 50);
    drag(eng::Point(20, 300), 100, 30);
    EXPECT_FLOAT_EQ(tiles->getPositionY(), 0);
    drag(eng::Point(20, 300), -100, 30);
    EXPECT_FLOAT_EQ(tiles->getPositionY(), lowest);
}

// Until a level has been won the map is dark but for level 1 and stands still; tapping level 1
// takes the hint away and opens the role select, and the map scrolls again.
TEST_F(UIMapSecletTest, TheFirstTimeHintHoldsTheMapOnLevelOne) {
    UIMapSeclet* map = openMap();
    ASSERT_NE(map, nullptr);
    eng::Node* tiles = map->getMap();
    const auto* hint = dynamic_cast<const GuideLayer*>(tiles->getChildByTag(UIMapSeclet::kHintTag));
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getZOrder(), UIMapSeclet::kHintZ);
    EXPECT_EQ(hint->getGuideInfo().type, 2);
    const eng::Point levelOne = levelMark(map, 1)->getPosition();
    EXPECT_FLOAT_EQ(hint->getGuideInfo().centre.x, levelOne.x + 10);
    EXPECT_FLOAT_EQ(hint->getGuideInfo().centre.y, levelOne.y);

    const float before = tiles->getPositionY();
    drag(eng::Point(20, 300), 10, 5);
    EXPECT_FLOAT_EQ(tiles->getPositionY(), before) << "the hint holds the map";

    tap(map->levelMarkOnScreen(1));
    EXPECT_EQ(tiles->getChildByTag(UIMapSeclet::kHintTag), nullptr);
    ASSERT_NE(shown<SelectRoleLayer>(), nullptr);
    tapWidget<SelectRoleLayer>("Button_fanhui");
    drag(eng::Point(20, 300), 10, 5);
    EXPECT_FLOAT_EQ(tiles->getPositionY(), before + 50);
}

TEST_F(UIMapSecletTest, AWonLevelLeavesTheMapWithoutHint) {
    profile().setBoolByTag(ProfileKeys::kIsOpenLevel.name, true);
    UIMapSeclet* map = openMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getMap()->getChildByTag(UIMapSeclet::kHintTag), nullptr);
}

// A run left in the middle of an open level carries a badge over its mark; a locked level's, or
// none stored, shows no badge. The badge plays the level on from the stored wave start.
TEST_F(UIMapSecletTest, ALevelLeftInTheMiddleOffersToResumeIt) {
    profile().setIntByTag(ProfileKeys::kOpenLevelCount.name, 3);
    profile().setBoolByTag(ProfileKeys::kIsOpenLevel.name, true);
    const struct {
        int storedLevel;
        bool offered;
    } cases[] = {{2, true}, {0, false}, {5, false}};
    for (const auto& c : cases) {
        LevelResume::clear();
        if (c.storedLevel > 0) storeFirstWaveOf(c.storedLevel);
        UIMapSeclet* map = openMap();
        ASSERT_NE(map, nullptr);
        eng::Node* badge = resumeBadge(map);
        EXPECT_EQ(badge != nullptr, c.offered) << "level " << c.storedLevel;
        if (badge) tapBadgeAndPlayOn(map, badge, c.storedLevel);
    }
}

// A new player who left level 1 in the middle sees its badge inside the first-level hint's
// light, and it plays on as it does without the hint.
TEST_F(UIMapSecletTest, DuringTheFirstLevelHintLevelOnesBadgeIsLitAndPlaysOn) {
    storeFirstWaveOf(1);
    UIMapSeclet* map = openMap();
    ASSERT_NE(map, nullptr);
    const auto* hint = dynamic_cast<const GuideLayer*>(map->getMap()->getChildByTag(UIMapSeclet::kHintTag));
    ASSERT_NE(hint, nullptr);
    eng::Node* badge = resumeBadge(map);
    ASSERT_NE(badge, nullptr);
    const eng::Rect box = badge->getBoundingBox();
    const GuideInfo light = hint->getGuideInfo();
    for (const eng::Point corner : {eng::Point(box.minX(), box.minY()), eng::Point(box.maxX(), box.maxY()),
                                    eng::Point(box.minX(), box.maxY()), eng::Point(box.maxX(), box.minY())})
        EXPECT_LT(corner.distance(light.centre), light.radius) << "the badge stands in the light";
    tapBadgeAndPlayOn(map, badge, 1);
}

// The bestiary's button stands in the bottom right corner, big enough to tap, and wherever the
// map is scrolled no level mark passes under it.
TEST_F(UIMapSecletTest, NoLevelMarkPassesUnderTheBestiaryButton) {
    profile().setBoolByTag(ProfileKeys::kIsOpenLevel.name, true);
    UIMapSeclet* map = openMap();
    ASSERT_NE(map, nullptr);
    const eng::Rect button = bestiaryButton(map);
    EXPECT_GE(button.size.width, 44);
    EXPECT_GE(button.minX(), 240);
    EXPECT_LE(button.maxX(), 480);
    EXPECT_GE(button.minY(), 0);
    EXPECT_LE(button.maxY(), 120);

    eng::Node* tiles = map->getMap();
    const float lowest = 800 - tiles->getContentSize().height;
    constexpr int kSteps = 40;
    for (int step = 0; step <= kSteps; ++step) {
        tiles->setPositionY(lowest * static_cast<float>(kSteps - step) / kSteps);
        for (int level = 1; level <= ProfileKeys::kLastLevel; ++level) {
            const eng::Node* mark = levelMark(map, level);
            const eng::Rect box = mark->getBoundingBox();
            const eng::Point low = mark->getParent()->convertToWorldSpace(box.origin);
            const eng::Rect onScreen(low.x, low.y, box.size.width, box.size.height);
            EXPECT_FALSE(onScreen.intersectsRect(button)) << "level " << level << " at map height " << tiles->getPositionY();
        }
    }
}

// The bestiary holds every kind of the chapter; a face opens its card over the list, the card's
// button puts it away and the back button the bestiary.
TEST_F(UIMapSecletTest, TheBestiaryShowsTheCardOfEachKind) {
    UIMapSeclet* map = openMap();
    ASSERT_NE(map, nullptr);
    const eng::Rect button = bestiaryButton(map);
    tap(eng::Point(button.midX(), button.midY()));
    auto* bestiary = dynamic_cast<BestiaryLayer*>(map->getChildByTag(UIMapSeclet::kBestiaryTag));
    ASSERT_NE(bestiary, nullptr);
    EXPECT_EQ(BestiaryLayer::kinds().size(), 16u);
    bestiary->showCard(49);
    ASSERT_NE(bestiary->getCard(), nullptr);
    EXPECT_EQ(bestiary->getCard()->getLines().front(), "白羊王");
    bestiary->getCard()->close();
    EXPECT_EQ(bestiary->getCard(), nullptr);
    bestiary->close();
    stepFrames(1);
    EXPECT_EQ(map->getChildByTag(UIMapSeclet::kBestiaryTag), nullptr);
}

}  // namespace
}  // namespace vorn::test
