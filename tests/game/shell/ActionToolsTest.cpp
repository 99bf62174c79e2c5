/*
 * Checks the card, coin, rocking, bouncing and start animations built by ActionTools. The factory
 * methods return nodes or actions; a test adds the node to the fixture's running scene, runs the
 * action on it and steps frames, then compares visibility, rotation, scale or position with the
 * expected timetable. Frame numbers assume 45 frames to the second. The sprite frames come from a
 * sheet that is loaded before each test and removed after it, because the frame cache is shared by
 * the whole process.
 */
#include "Classes/shell/ActionTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/actions/Animation.h"
#include "engine/actions/CallFuncN.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/io/FileUtils.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/SavedSearchPaths.h"

namespace {

std::string fixture(const std::string& name) { return std::string(VORN_TEST_FIXTURES) + "/shell/" + name; }

class ActionToolsTest : public vorn::test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        runScene(scene.get());
        eng::SpriteFrameCache::shared().addSpriteFramesWithFile(fixture("sheet.plist"));
    }
    // The sheet goes before the base class tears the engine state down, in the reverse order of
    // SetUp.
    void TearDown() override {
        eng::SpriteFrameCache::shared().removeSpriteFramesFromFile(fixture("sheet.plist"));
        HeadlessFixture::TearDown();
    }

    eng::RefPtr<eng::Scene> scene = eng::Scene::create();
    ActionTools& tools = *ActionTools::getInstance();
};

// The cast is unchecked, so the tag must belong to a sprite. A tag that is not found gives null,
// which the card test asserts against.
eng::Sprite* face(eng::Node* card, int tag) { return static_cast<eng::Sprite*>(card->getChildByTag(tag)); }

TEST_F(ActionToolsTest, CardTakesItsFrontFromAFileAndItsBackFromASpriteFrame) {
    eng::Node* card = tools.createCard(fixture("front.png"), "red");
    eng::Sprite* front = face(card, ActionTools::kCardFront);
    eng::Sprite* back = face(card, ActionTools::kCardBack);
    ASSERT_TRUE(front && back);
    EXPECT_NE(front->getTexture(), nullptr);
    EXPECT_TRUE(front->isVisible());
    EXPECT_TRUE(back->isFrameDisplayed(eng::SpriteFrameCache::shared().spriteFrameByName("red")));
    EXPECT_FALSE(back->isVisible());
    EXPECT_TRUE(back->isFlipX());
}

TEST_F(ActionToolsTest, FlippingTwiceShowsTheBackThenTheFrontAgain) {
    // Both flip styles must end in the same state, so the grow variant has to bring the scale back
    // to 1 as well.
    for (bool grow : {false, true}) {
        eng::Node* card = tools.createCard(fixture("front.png"), "red");
        scene->addChild(card);
        eng::Sprite* back = face(card, ActionTools::kCardBack);

        card->runAction(tools.cardFlip(card, grow));
        // The two steps straddle the swap of faces: at 0.1 s the front must still show, and at
        // 0.55 s in total the turn must be over.
        stepSeconds(0.1f);
        EXPECT_FALSE(back->isVisible()) << "grow " << grow << ": swapped before mid-turn";
        stepSeconds(0.45f);
        EXPECT_TRUE(back->isVisible()) << "grow " << grow;

        // The second flip starts from the back, so the same call has to turn the card the other
        // way.
        card->runAction(tools.cardFlip(card, grow));
        stepSeconds(0.55f);
        EXPECT_FALSE(back->isVisible()) << "grow " << grow;
        EXPECT_TRUE(face(card, ActionTools::kCardFront)->isVisible()) << "grow " << grow;
        EXPECT_NEAR(card->getScale(), 1.0f, 1e-3f) << "grow " << grow;
    }
}

TEST_F(ActionToolsTest, CoinsStartedTogetherLeaveAtStaggeredTimesAndAllReachTheTarget) {
    // A fixed seed makes the random pauses the same on every run, so the count of distinct starts
    // below cannot vary by chance.
    eng::random::seed(7);
    const eng::Point start(100, 100);
    const eng::Point target(400, 700);
    constexpr int kCoins = 8;

    std::vector<eng::Node*> coins;
    int arrived = 0;
    for (int i = 0; i < kCoins; ++i) {
        eng::Node* coin = eng::Node::create();
        coin->setPosition(start);
        scene->addChild(coin);
        coin->runAction(tools.jumpGold(target, eng::CallFuncN::create([&arrived](eng::Node*) { ++arrived; })));
        coins.push_back(coin);
    }

    // Holds the first frame at which each coin was seen away from the start, with -1 for a coin
    // that has not left yet.
    std::vector<int> leavingFrame(kCoins, -1);
    // 225 frames, or 5 s, leave room for the longest pause and the jump after it.
    for (int frame = 0; frame < 45 * 5; ++frame) {
        stepFrames(1);
        for (int i = 0; i < kCoins; ++i)
            if (leavingFrame[i] < 0 && coins[i]->getPosition() != start) leavingFrame[i] = frame;
    }

    const std::set<int> distinctStarts(leavingFrame.begin(), leavingFrame.end());
    // Two coins may happen to draw the same pause, so four different starts among the eight are
    // enough to show the stagger.
    EXPECT_GE(distinctStarts.size(), 4u);
    for (int frame : leavingFrame) {
        EXPECT_GE(frame, 0);
        EXPECT_LE(frame, 45);  // every pause is under a second
    }
    EXPECT_EQ(arrived, kCoins);
    for (eng::Node* coin : coins) EXPECT_EQ(coin->getPosition(), target);
}

TEST_F(ActionToolsTest, RockingAndBouncingRepeatTheirCycle) {
    eng::Node* rocking = eng::Node::create();
    eng::Node* bouncing = eng::Node::create();
    scene->addChild(rocking);
    scene->addChild(bouncing);
    rocking->runAction(tools.rockLR());
    bouncing->runAction(tools.jumpStart());

    // rockLR: 45 at 0.2 s, -45 at 0.6 s, 45 at 1.0 s, -45 at 1.4 s, 0 at 1.6 s, resting until
    // 2.1 s; the third cycle starts at 4.2 s. jumpStart's cycle is 0.8 s: up at 0.4 s, down at 0.8 s.
    const struct {
        float at;
        float rotation;
    } checkpoints[] = {
        {0.2f, 45}, {0.6f, -45}, {1.0f, 45}, {1.4f, -45}, {1.6f, 0}, {2.0f, 0}, {4.4f, 45}, {4.8f, -45},
    };
    int frame = 0;
    for (const auto& c : checkpoints) {
        // Each checkpoint is turned into an absolute frame number and only the difference is
        // stepped, so rounding errors do not add up: 0.2 s is frame 9 and 0.6 s is frame 27, a
        // step of 18. Rounding matters because a float product just under a whole number would
        // otherwise lose a frame.
        const int due = static_cast<int>(std::lround(c.at * 45));
        stepFrames(due - frame);
        frame = due;
        EXPECT_NEAR(rocking->getRotation(), c.rotation, 0.5f) << "at " << c.at << " s";
    }
    // The last checkpoint, 4.8 s, is exactly six bounce cycles of 0.8 s, so the node is down and
    // squashed wide.
    EXPECT_NEAR(bouncing->getPositionY(), 0, 0.01f);
    EXPECT_NEAR(bouncing->getScaleX(), 1.1f, 0.01f);
    EXPECT_NEAR(bouncing->getScaleY(), 1.0f, 0.01f);
    // 18 frames are 0.4 s, half a bounce cycle, which brings the node to its highest point and
    // stretches it upwards.
    stepFrames(18);
    EXPECT_NEAR(bouncing->getPositionY(), 60, 0.01f);
    EXPECT_NEAR(bouncing->getScaleX(), 1.0f, 0.01f);
    EXPECT_NEAR(bouncing->getScaleY(), 1.1f, 0.01f);
}

TEST_F(ActionToolsTest, StartAnimationHasTheSevenStartPictures) {
    // Declared before the search paths are replaced, so that it sees the usual ones.
    const vorn::test::SavedSearchPaths usualSearchPaths;
    eng::FileUtils::shared().setSearchPaths({fixture("game")});
    eng::RefPtr<eng::Animation> animation = tools.getAnimationFromFile("ignored", 3, 9, 0.1f, true);

    EXPECT_EQ(animation->getFrameCount(), 7);
    EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 0.1f);
    EXPECT_TRUE(animation->getRestoreOriginalFrame());
}

}  // namespace
