/*
 * Checks how composed actions keep time, stop, survive call-backs and end with their nodes. Each
 * test starts actions on a node, steps a counted number of frames and compares positions, scales
 * and running counts. A frame is 1/45 s, so 0.2 s is exactly 9 frames, and many tests look one
 * frame before an action's end as well as at it. Lifetime tests give a node's only reference to
 * its scene and watch a flag that the node's destructor sets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "tests/engine/actions/ActionTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using eng::Node;
using eng::Point;
using vorn::test::HeadlessFixture;

class Composition : public vorn::test::ActionFixture {};

TEST_F(Composition, ButtonPulseIsUpForHalfItsTimeAndBackAtTheEnd) {
    auto* pulse = eng::Sequence::create({eng::ScaleTo::create(0.2f, 1.2f), eng::ScaleTo::create(0.2f, 1.0f)});
    EXPECT_FLOAT_EQ(pulse->getDuration(), 0.4f);
    node->runAction(pulse);
    // 9 frames are 0.2 s, the end of the first half. The whole pulse takes 18, so after 17 it must
    // still be running and the 18th must finish it.
    stepFrames(9);
    EXPECT_EQ(node->getScale(), 1.2f);
    stepFrames(8);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    stepFrames(1);
    EXPECT_EQ(node->getScale(), 1.0f);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(Composition, CoinJumpChainLandsOnItsTargetWhenItsWholeTimeIsUp) {
    const Point wallet(27, 294);
    // A random pause moves the chain's end to a different point within a frame on each run, so the
    // result can't depend on one lucky alignment.
    const float pause = static_cast<float>(eng::random::fraction());
    int paid = 0;
    Point whereWhenPaid;
    // The hop lasts 1.0 + 0.5 = 1.5 s. The scale beside it in the spawn takes only 1.0 s and so
    // adds nothing to the total.
    auto* hop = eng::Sequence::create({eng::JumpBy::create(1.0f, Point(0, 40), 100, 2),
                                       eng::JumpBy::create(0.5f, Point(0, 0), 40, 2)});
    auto* chain = eng::Sequence::create({
        eng::DelayTime::create(pause),
        eng::Spawn::create({hop, eng::ScaleTo::create(1.0f, 1.0f)}),
        eng::Spawn::create({eng::EaseOut::create(eng::JumpTo::create(0.6f, wallet, 200, 1), 0.6f),
                            eng::ScaleTo::create(0.6f, 1.0f)}),
        eng::ScaleTo::create(0.3f, 1.5f),
        eng::DelayTime::create(0.3f),
        eng::ScaleTo::create(0.2f, 1.0f),
        eng::CallFunc::create([&] {
            ++paid;
            whereWhenPaid = node->getPosition();
        }),
    });
    const float total = pause + 1.5f + 0.6f + 0.3f + 0.3f + 0.2f;
    EXPECT_NEAR(chain->getDuration(), total, 1e-5f);

    node->runAction(chain);
    // Stops one frame short of the end: the call-back must not have run yet, and must run on the
    // very next frame.
    stepFrames(HeadlessFixture::framesFor(total) - 1);
    EXPECT_EQ(paid, 0);
    stepFrames(1);
    EXPECT_EQ(paid, 1);
    // JumpTo's target is absolute, so the node lands exactly on the wallet wherever the hops
    // before it ended.
    EXPECT_EQ(whereWhenPaid, wallet);
    EXPECT_EQ(node->getScale(), 1.0f);
    // Further frames show that the finished chain doesn't pay a second time.
    stepFrames(10);
    EXPECT_EQ(paid, 1);
}

TEST_F(Composition, RepeatRunsItsRoundsBackToBack) {
    auto* repeat = eng::Repeat::create(eng::MoveBy::create(0.2f, Point(10, 0)), 3);
    EXPECT_FLOAT_EQ(repeat->getDuration(), 0.6f);
    node->runAction(repeat);
    // Three rounds of 0.2 s are 27 frames. One frame earlier the action still runs; at the end x
    // is 100 + 3 * 10 = 130.
    stepFrames(26);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    stepFrames(1);
    EXPECT_EQ(node->getPosition(), Point(130, 100));
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(Composition, RepeatForeverKeepsItsRhythmAcrossRounds) {
    int rounds = 0;
    node->runAction(eng::RepeatForever::create(eng::Sequence::create(
        {eng::MoveBy::create(0.2f, Point(10, 0)), eng::MoveBy::create(0.2f, Point(-10, 0)),
         eng::CallFunc::create([&] { ++rounds; })})));
    stepSeconds(4.0);  // 180 frames: ten rounds of 0.4 s
    // A round is 18 frames, so 180 frames hold exactly ten. Losing even one frame at each restart
    // would leave the count short.
    EXPECT_EQ(rounds, 10);
    EXPECT_NEAR(node->getPositionX(), 100, 0.01f);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
}

TEST_F(Composition, SpawnLastsAsLongAsItsLongestPartAndEachPartEndsOnItsOwnTime) {
    auto* spawn = eng::Spawn::create({eng::MoveBy::create(0.2f, Point(10, 0)), eng::ScaleTo::create(0.4f, 2)});
    EXPECT_FLOAT_EQ(spawn->getDuration(), 0.4f);
    node->runAction(spawn);
    stepFrames(9);
    // After 0.2 s the move is complete while the scale is halfway from 1 to 2, hence 1.5.
    EXPECT_EQ(node->getPosition(), Point(110, 100));
    EXPECT_NEAR(node->getScale(), 1.5f, 0.01f);
    stepFrames(9);
    EXPECT_EQ(node->getScale(), 2.0f);
}

// --- stopping and tags ---------------------------------------------------------------------

class Stopping : public vorn::test::ActionFixture {
protected:
    vorn::test::LogCapture log;
};

TEST_F(Stopping, ByTagByActionAndAllLeaveTheRestAlone) {
    eng::Action* walk = node->runAction(eng::MoveBy::create(1, Point(100, 0)));
    walk->setTag(1);
    eng::Action* grow = node->runAction(eng::ScaleTo::create(1, 2));
    grow->setTag(2);
    node->runAction(eng::RepeatForever::create(eng::RotateBy::create(1, 360)));
    EXPECT_EQ(node->getActionByTag(2), grow);
    EXPECT_EQ(node->numberOfRunningActions(), 3);

    // Stopped before any frame has run, so the scale must still be exactly 1 afterwards.
    node->stopActionByTag(2);
    EXPECT_EQ(node->getActionByTag(2), nullptr);
    stepFrames(9);
    EXPECT_EQ(node->getScale(), 1.0f);
    EXPECT_GT(node->getPositionX(), 100);

    node->stopAction(walk);
    // What remains is the endless rotation, which has no tag set and was not named by either stop.
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    node->stopAllActions();
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(Stopping, BadStopsAndShortSequencesAreHarmlessAndLoggedOnce) {
    // The handle keeps the action alive after it finishes, so the later stops pass a valid pointer
    // to an action that no longer runs.
    eng::RefPtr<eng::Action> walk(node->runAction(eng::MoveBy::create(0.1f, Point(10, 0))));
    stepSeconds(0.2);  // done and released by the manager
    for (int i = 0; i < 3; ++i) {
        node->stopAction(walk.get());
        node->stopActionByTag(42);
    }
    node->runAction(eng::Sequence::create({eng::MoveBy::create(0.1f, Point(10, 0))}));
    node->runAction(eng::Sequence::create({nullptr, nullptr}));
    node->runAction(nullptr);
    stepSeconds(0.2);
    // The first move and the one-part sequence add 10 each. The sequence of nulls and the null
    // action must add nothing.
    EXPECT_EQ(node->getPosition(), Point(120, 100));
    // The bad stops ran three times, so a message logged on each round would be counted three
    // times here. An empty log passes too.
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(), line), 1) << line;
    }
}

TEST_F(Stopping, StoppingAFinishedAndFreedActionLeavesOtherNodesAlone) {
    eng::Action* walk = node->runAction(eng::MoveBy::create(0.1f, Point(10, 0)));
    stepSeconds(0.2);  // done, released and freed: only the pointer is left
    // A new action of the same kind usually lands in the freed memory; a stop that trusted the
    // stale pointer would take it for its own and stop the other node.
    Node* other = Node::create();
    scene->addChild(other);
    other->runAction(eng::MoveBy::create(0.2f, Point(20, 0)));
    // `walk` points to freed memory here, so the stop must not read through it.
    node->stopAction(walk);
    EXPECT_EQ(other->numberOfRunningActions(), 1);
    stepSeconds(0.2);
    EXPECT_EQ(other->getPosition(), Point(20, 0));
}

// --- call-backs that change what is running -----------------------------------------------

class Callbacks : public vorn::test::ActionFixture {};

/// A node that tells when it dies.
class MortalNode : public Node {
public:
    // The flag must outlive the node, because the destructor writes to it.
    explicit MortalNode(bool& dead) : m_dead(dead) {}
    ~MortalNode() override { m_dead = true; }

private:
    bool& m_dead;
};

TEST_F(Callbacks, RemoveSelfAtTheEndOfASequenceFreesTheNodeSafely) {
    bool dead = false;
    auto* mortal = new MortalNode(dead);
    scene->addChild(mortal);
    // Gives up the reference from `new`, leaving the scene as the node's owner; otherwise removal
    // could not free it.
    mortal->release();
    // The removal runs from inside the node's own action update, with an endless rotation still on
    // the same node, so both actions must go without touching freed memory.
    mortal->runAction(eng::Sequence::create({eng::MoveBy::create(0.1f, Point(10, 0)), eng::RemoveSelf::create()}));
    mortal->runAction(eng::RepeatForever::create(eng::RotateBy::create(1, 360)));
    stepSeconds(0.2);
    EXPECT_TRUE(dead);
    EXPECT_EQ(scene->getChildrenCount(), 1);  // only the fixture's node is left
}

TEST_F(Callbacks, CallbackMayStopEverythingOnItsTargetMidSequence) {
    node->runAction(eng::Sequence::create({eng::MoveBy::create(0.1f, Point(10, 0)),
                                           eng::CallFuncN::create([](Node* n) { n->stopAllActions(); }),
                                           eng::MoveBy::create(0.1f, Point(10, 0))}));
    auto* other = node->runAction(eng::ScaleTo::create(1, 2));
    (void)other;
    stepSeconds(0.5);
    // An x of 120 would mean that the sequence went on to its second move after being stopped.
    EXPECT_EQ(node->getPosition(), Point(110, 100));
    // The scale lasts 1 s and only 0.5 s have passed, so zero shows that it was stopped and had
    // not simply finished.
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(Callbacks, CallbackMayStartNewActionsOnItsTarget) {
    node->runAction(eng::Sequence::create({eng::MoveBy::create(0.1f, Point(10, 0)), eng::CallFuncN::create([](Node* n) {
                                               n->runAction(eng::MoveBy::create(0.1f, Point(0, 10)));
                                           })}));
    stepSeconds(0.5);
    // The second move is added while the first one's sequence is being updated. Both take 0.1 s,
    // so 0.5 s leaves ample time for each to finish.
    EXPECT_EQ(node->getPosition(), Point(110, 110));
}

TEST_F(Callbacks, PausedTargetStandsStillUntilResumed) {
    node->runAction(eng::MoveBy::create(0.4f, Point(40, 0)));
    stepFrames(9);
    node->pauseSchedulerAndActions();
    stepFrames(30);
    // 9 of 18 frames cover half of the 40 points. The 30 paused frames must add nothing, and the
    // last 9 complete the way to 140.
    EXPECT_NEAR(node->getPositionX(), 120, 0.01f);
    node->resumeSchedulerAndActions();
    stepFrames(9);
    EXPECT_EQ(node->getPositionX(), 140);
}

// --- lifetimes across scene changes --------------------------------------------------------

class Lifetimes : public HeadlessFixture {};

TEST_F(Lifetimes, ReplacingTheSceneStopsAndFreesItsAnimatedNodes) {
    eng::Scene* first = runScene();
    bool dead = false;
    auto* mortal = new MortalNode(dead);
    first->addChild(mortal);
    mortal->release();
    // The rotation never ends by itself, so it would hold on to the node if the scene change
    // didn't stop it.
    mortal->runAction(eng::RepeatForever::create(eng::RotateBy::create(1, 360)));
    eng::Director::shared().replaceScene(eng::Scene::create());
    stepFrames(1);
    EXPECT_TRUE(dead);
}

TEST_F(Lifetimes, PoppingAPopupFreesItsNodesAndTheSceneBelowAnimatesAgain) {
    eng::Scene* below = runScene();
    Node* walker = Node::create();
    below->addChild(walker);
    // 45 points in 1 s make one point per frame, so distances below can be read as frame counts.
    walker->runAction(eng::MoveBy::create(1, Point(45, 0)));

    eng::Scene* popup = eng::Scene::create();
    bool dead = false;
    auto* mortal = new MortalNode(dead);
    popup->addChild(mortal);
    mortal->release();
    mortal->runAction(eng::RepeatForever::create(eng::RotateBy::create(1, 360)));
    eng::Director::shared().pushScene(popup);
    stepFrames(1);
    // Read one frame after the push, when the scene change has taken effect, so that the next ten
    // frames measure only the covered state.
    const float whenCovered = walker->getPositionX();
    stepFrames(10);
    EXPECT_EQ(walker->getPositionX(), whenCovered);

    eng::Director::shared().popScene();
    stepFrames(1);
    EXPECT_TRUE(dead);
    stepFrames(5);
    // Six frames follow the pop but only five points are expected: the frame that makes the change
    // does not move the walker.
    EXPECT_NEAR(walker->getPositionX(), whenCovered + 5, 0.01f);
}

}  // namespace
