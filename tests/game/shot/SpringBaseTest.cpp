// The slingshot as the player's finger meets it: the pull's limits, the aim, the impulse and the
// thrown target, the charge, the queue and its reload, and the touches it refuses.

#include "Classes/shot/SpringBase.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Classes/shot/AnimPointSprite.h"
#include "Classes/shot/PullingCircle.h"
#include "Classes/shot/Stone.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "tests/game/shot/ShotFixture.h"

namespace {

using vorn::test::ShotFixture;

class SpringBaseTest : public ShotFixture {};

// The closest the straight steps between `path`'s points come to `point`.
float closestApproach(const std::vector<eng::Point>& path, eng::Point point) {
    float best = 1e9f;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const eng::Point a = path[i - 1], b = path[i], ab = b - a;
        const float lengthSquared = ab.x * ab.x + ab.y * ab.y;
        float t = lengthSquared > 0 ? ((point.x - a.x) * ab.x + (point.y - a.y) * ab.y) / lengthSquared : 0;
        t = std::clamp(t, 0.0f, 1.0f);
        best = std::min(best, (a + ab * t).distance(point));
    }
    return best;
}

int shownDots(const SpringBase& sling) {
    int shown = 0;
    for (eng::Node* dot : sling.getShotPointBatch()->getChildren())
        shown += static_cast<AnimPointSprite*>(dot)->getIsShowing() ? 1 : 0;
    return shown;
}

TEST_F(SpringBaseTest, DragsAreClampedToTheFanAndThePullLimit) {
    const eng::Point farLeft = kBase + eng::Point(-130, -78) * (140 / std::hypot(130.0f, 78.0f));
    struct Case {
        const char* what;
        eng::Point drag;
        eng::Point pad;
    };
    const Case cases[] = {
        {"within the limits the pad follows the finger", {200, 40}, {200, 40}},
        {"straight down", {240, 0}, {240, 0}},
        {"beyond 140 points the pull stops at the limit", {110, 2}, farLeft},
        {"a pull of 39 points or less is ignored", {240, 41}, kBase},
        {"more than 60 degrees from straight down is ignored", {400, 60}, kBase},
        {"a finger above the band is ignored", {240, 150}, kBase},
        {"upwards is outside the fan", {200, 120}, kBase},
    };
    for (const Case& c : cases) {
        pullTo(c.drag);
        EXPECT_NEAR(m_sling->getPadPosition().x, c.pad.x, 0.01f) << c.what;
        EXPECT_NEAR(m_sling->getPadPosition().y, c.pad.y, 0.01f) << c.what;
        up(c.drag);
        stepSeconds(2.0);
    }
}

TEST_F(SpringBaseTest, AnInvalidMoveLeavesThePadAtItsLastValidPlaceAndReleasingFiresFromThere) {
    pullTo({200, 40});
    move({400, 60});
    EXPECT_EQ(m_sling->getPadPosition(), eng::Point(200, 40));
    up({400, 60});
    ASSERT_NE(m_sling->getCurrentStone(), nullptr);
    EXPECT_EQ(m_sling->getShotCount(), 1);
}

TEST_F(SpringBaseTest, TheImpulseRunsFromTheLoadedStoneToTheBaseCentre) {
    struct Case {
        const char* what;
        std::vector<eng::Point> drags;
        b2Vec2 impulse;
    };
    // The loaded stone sits 8 points below the pad; 2.5 newton-seconds per metre of the rest.
    const Case cases[] = {
        {"down-left", {{200, 40}}, b2Vec2(40 / 32.0f * 2.5f, 48 / 32.0f * 2.5f)},
        {"down-right", {{300, 30}}, b2Vec2(-60 / 32.0f * 2.5f, 58 / 32.0f * 2.5f)},
        {"back within 10 points of the base doubles the last valid pull", {{200, 40}, {235, 78}},
         b2Vec2(40 / 32.0f * 5.0f, 48 / 32.0f * 5.0f)},
    };
    for (const Case& c : cases) {
        down(kBase);
        move(kBase + eng::Point(0, -1));
        for (eng::Point drag : c.drags) move(drag);
        const b2Vec2 impulse = m_sling->getLaunchImpulse();
        EXPECT_NEAR(impulse.x, c.impulse.x, 1e-4f) << c.what;
        EXPECT_NEAR(impulse.y, c.impulse.y, 1e-4f) << c.what;
        up(c.drags.back());
        stepSeconds(2.0);
    }
}

TEST_F(SpringBaseTest, AThrownStoneAimsFurtherTheLowerThePadAndNeverOffTheMap) {
    // The map is 480 × 800; the base stands 80 points up, so a full pull reaches 100 below the top.
    struct Case {
        eng::Point pad;
        eng::Point target;
    };
    const float reach40 = 620 * 40 / 140.0f, reach50 = 620 * 50 / 140.0f;
    for (const Case& c : {Case{{200, 40}, {240 + reach40, 80 + reach40}}, Case{{240, 40}, {240, 80 + reach40}},
                          Case{{300, 30}, {0, 80 + reach50}}, Case{{240, -60}, {240, 700}}}) {
        const eng::Point target = m_sling->throwTargetFor(c.pad);
        EXPECT_NEAR(target.x, c.target.x, 0.01f) << c.pad.x << ", " << c.pad.y;
        EXPECT_NEAR(target.y, c.target.y, 0.01f) << c.pad.x << ", " << c.pad.y;
    }
}

TEST_F(SpringBaseTest, AFullPullStoneFliesThroughTheLastAimingDotAtTheStepCap) {
    pullTo({110, 2});
    ASSERT_EQ(m_sling->getPullLength(), SpringBase::kPullLimit);
    EXPECT_EQ(shownDots(*m_sling), SpringBase::kDotCount);
    const eng::Point lastDot = m_sling->getLastAimPoint();
    Stone* stone = m_sling->getCurrentStone();
    ASSERT_NE(stone, nullptr);
    up({110, 2});
    ASSERT_NE(stone->getBody(), nullptr);

    std::vector<eng::Point> path{stone->getBindSprite()->getPosition()};
    float longestStep = 0;
    for (int frame = 0; frame < 10; ++frame) {
        stepFrames(1);
        path.push_back(physics::toPoints(stone->getBody()->GetPosition()));
        longestStep = std::max(longestStep, path.back().distance(path[path.size() - 2]));
    }
    // The dots start at the base; the stone, launched from the pad, passes 8 points above it.
    EXPECT_LT(closestApproach(path, lastDot), 7.0f);
    // Box2D's 2 m a step: the strongest pulls fly at the cap, and the line stays true.
    EXPECT_NEAR(longestStep, physics::toPoints(b2_maxTranslation), 0.5f);
}

TEST_F(SpringBaseTest, AfterAShotTheQueueMovesUpAndReloadsOnceTheReloadTimeHasPassed) {
    const eng::Sprite* second = m_sling->getStoneQueue()[1].get();
    shoot({200, 40});
    EXPECT_FALSE(m_sling->isLoaded());
    EXPECT_EQ(m_sling->getStoneQueue().size(), static_cast<std::size_t>(SpringBase::kQueueLength - 1));
    EXPECT_EQ(m_sling->getStoneQueue().front().get(), second);

    // The pad bounces back in 0.1 s; the reload waits its interval after that.
    stepSeconds(0.1 + m_sling->getReloadInterval() - 0.05);
    EXPECT_FALSE(m_sling->isLoaded());
    stepSeconds(2.0);
    EXPECT_TRUE(m_sling->isLoaded());
    ASSERT_EQ(m_sling->getStoneQueue().size(), static_cast<std::size_t>(SpringBase::kQueueLength));
    EXPECT_EQ(m_sling->getStoneQueue().front().get(), second);
    EXPECT_EQ(second->getPosition(), kBase + SpringBase::kLoadedOffset);
    EXPECT_EQ(m_sling->getPadPosition(), kBase);
}

TEST_F(SpringBaseTest, NothingFiresWhileTouchesAreOffOrNoStoneIsLoaded) {
    eng::NotificationCenter::shared().postNotification("notouch", eng::String::create(" "));
    shoot({200, 40});
    EXPECT_EQ(m_sling->getShotCount(), 0);
    EXPECT_EQ(m_sling->getPadPosition(), kBase);

    eng::NotificationCenter::shared().postNotification("cantouch", eng::String::create(" "));
    shoot({200, 40});
    EXPECT_EQ(m_sling->getShotCount(), 1);
    shoot({200, 40});  // still reloading
    EXPECT_EQ(m_sling->getShotCount(), 1);

    m_world->setCanTouch(false);
    stepSeconds(2.0);
    shoot({200, 40});
    EXPECT_EQ(m_sling->getShotCount(), 1);
}

TEST_F(SpringBaseTest, ATouchOffThePadOrWithoutAValidPullFiresNothing) {
    int gold = 0;
    eng::NotificationCenter::shared().addObserver(this, [&](eng::Ref*) { ++gold; }, "gold_num_tag");
    down({400, 400});
    move({399, 399});
    move({200, 40});
    up({200, 40});
    EXPECT_EQ(m_sling->getPadPosition(), kBase);
    EXPECT_EQ(shownDots(*m_sling), 0);

    // A single move only opens the pull; straight down the centre line has no sideways part.
    down(kBase);
    move({200, 40});
    up({200, 40});
    shoot({240, 0});
    EXPECT_EQ(m_sling->getShotCount(), 0);
    EXPECT_EQ(gold, 0);
    EXPECT_TRUE(m_sling->isLoaded());
    eng::NotificationCenter::shared().removeObserver(this, "gold_num_tag");
}

// A pull whose touch is taken away (the app going to the background, the system taking the
// finger), held briefly or to the charge: nothing fires, the pad and the stone go back, and the
// next pull shoots. Left pulled, the slingshot took no touch again for the rest of the level.
TEST_F(SpringBaseTest, APullWhoseTouchIsTakenAwayGoesBackAndTheNextPullShoots) {
    for (const double held : {0.1, 1.0}) {
        SCOPED_TRACE(held);
        const int shots = m_sling->getShotCount();
        stepSeconds(2.0);  // the last case's stone reloaded
        pullTo({110, 2});
        stepSeconds(held);
        EXPECT_EQ(m_sling->isCharged(), held > SpringBase::kChargeSeconds);
        eng::TouchDispatcher::shared().dispatchCancelled(1, {110, 2});
        stepSeconds(1.0);
        EXPECT_EQ(m_sling->getShotCount(), shots);
        EXPECT_FALSE(m_sling->isCharged());
        EXPECT_EQ(m_sling->getPadPosition(), kBase);
        EXPECT_EQ(m_sling->getStoneQueue().front()->getPosition(), kBase + SpringBase::kLoadedOffset);
        EXPECT_EQ(shownDots(*m_sling), 0);

        shoot({200, 40});
        EXPECT_EQ(m_sling->getShotCount(), shots + 1);
    }
}

TEST_F(SpringBaseTest, HoldingTheFullPullChargesTheStoneOnce) {
    pullTo({110, 2});
    Stone* stone = m_sling->getCurrentStone();
    const int damage = stone->getUserInfo().bulletInfo.damage;
    stepSeconds(0.4);
    EXPECT_FALSE(m_sling->isCharged());
    stepSeconds(0.2);
    EXPECT_TRUE(m_sling->isCharged());
    move({111, 2});
    stepSeconds(1.0);
    EXPECT_EQ(stone->getUserInfo().bulletInfo.damage, 2 * damage);
    EXPECT_NE(stone->getBindSprite()->getUserObject(), nullptr);
    eng::Sprite* loaded = m_sling->getStoneQueue().front().get();
    EXPECT_NE(loaded->getChildByTag(SpringBase::kAngerTag), nullptr);

    up({111, 2});
    EXPECT_EQ(m_sling->getShotCount(), 1);
    EXPECT_FALSE(m_sling->isCharged());
}

TEST_F(SpringBaseTest, EveryShotChargesTheStonesGoldAndSwitchingStonesReloads) {
    std::vector<std::string> costs;
    eng::NotificationCenter::shared().addObserver(
        this, [&](eng::Ref* object) { costs.push_back(static_cast<eng::String*>(object)->value()); }, "gold_num_tag");
    GameDirector::sharedDirector()->getProfileConfig()->setIntByTag("stone1", 3);
    switchStone("dapang");
    EXPECT_EQ(m_sling->getBulletType(), 4);
    EXPECT_EQ(m_sling->getBulletLevel(), 3);
    EXPECT_EQ(m_sling->getDapangCount(), 1);
    EXPECT_TRUE(m_sling->isLoaded());
    const int cost = m_sling->getCurrentBulletInfo().cost;
    ASSERT_GT(cost, 0);
    shoot({200, 40});
    EXPECT_EQ(costs, std::vector<std::string>{std::to_string(-cost)});

    stepSeconds(2.0);
    switchStone("tuhao");
    EXPECT_TRUE(m_sling->isThrowType());
    EXPECT_EQ(m_sling->getTuhaoCount(), 1);
    shoot({200, 40});
    EXPECT_EQ(m_sling->getShotCount(), 2);
    EXPECT_EQ(costs.size(), 2u);
    EXPECT_EQ(m_world->getGamingInfo().bullet, 2);
    EXPECT_EQ(m_world->getGamingInfo().useDapang, 1);
    eng::NotificationCenter::shared().removeObserver(this, "gold_num_tag");
}

TEST_F(SpringBaseTest, AThrownStoneLandsOnItsMarker) {
    switchStone("tuhao");
    pullTo({200, 40});
    const eng::Node* marker = m_world->getTiledMap()->getChildByTag(SpringBase::kTargetMarkerTag);
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->isVisible());
    EXPECT_EQ(marker->getPosition(), m_sling->getThrowTarget());
    EXPECT_EQ(shownDots(*m_sling), 0);

    Stone* stone = m_sling->getCurrentStone();
    eng::RefPtr<Stone> keep(stone);
    eng::Sprite* flying = stone->getBindSprite();
    eng::RefPtr<eng::Sprite> keepSprite(flying);
    const eng::Point target = m_sling->getThrowTarget();
    up({200, 40});
    EXPECT_EQ(m_world->getTiledMap()->getChildByTag(SpringBase::kTargetMarkerTag), nullptr);
    stepSeconds(0.95);
    EXPECT_NE(flying->getParent(), nullptr);
    EXPECT_NEAR(flying->getPosition().distance(target), 0, 40);
    stepSeconds(0.1);
    EXPECT_EQ(flying->getParent(), nullptr);  // landed, hit and gone
}

}  // namespace

namespace {

// The ordinary stone is loaded at the level bought for it on the upgrade screen, with that
// level's damage; a profile that never stored one loads level 1.
TEST_F(SpringBaseTest, TheFirstStoneComesAtTheOrdinaryStonesUpgradeLevel) {
    const struct {
        int stored;  // 0: none stored
        int level;
        int damage;
    } cases[] = {{0, 1, 10}, {6, 6, 25}, {15, 15, 52}};
    for (const auto& c : cases) {
        if (c.stored) GameDirector::sharedDirector()->getProfileConfig()->setIntByTag("stone0", c.stored);
        GameWorldLayer* world = build(vorn::test::LevelMapText());
        ASSERT_NE(world, nullptr);
        EXPECT_EQ(world->getSpringBase()->getBulletType(), 0) << c.stored;
        EXPECT_EQ(world->getSpringBase()->getBulletLevel(), c.level) << c.stored;
        EXPECT_EQ(world->getSpringBase()->getCurrentBulletInfo().damage, c.damage) << c.stored;
    }
}

}  // namespace
