/*
 * Drives the scheduler through a headless running scene and checks when timers, per-frame updates
 * and pauses take effect. Ticker nodes schedule their own selectors and count the calls, while
 * stepFrames and stepSeconds move time on by frames of 1/45 s. Several tests change the schedule
 * from inside a callback, which the scheduler must survive while it is walking its timers. The
 * last test calls the scheduler directly, with plain addresses as targets.
 */
#include "engine/core/Scheduler.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "tests/support/HeadlessFixture.h"

namespace {

using eng::Node;
using eng::RefPtr;

/// A node that counts the calls of its selectors and can be told to act from inside them.
class Ticker : public Node {
public:
    static Ticker* create() { return eng::createAutoreleased<Ticker>(); }

    void tick(float elapsed) {
        ++ticks;
        lastElapsed = elapsed;
        if (ticks == stopAfter) unschedule(&Ticker::tick);
        // May drop the last reference to this node, so no member is touched after it.
        if (ticks == leaveAfter) removeFromParent();
    }
    void other(float) { ++others; }
    void update(float) override {
        if (order) order->push_back(getTag());
        ++updates;
    }

    int ticks = 0;
    int others = 0;
    int updates = 0;
    // ticks is raised before it is compared, so -1 never matches and the action stays off.
    int stopAfter = -1;
    int leaveAfter = -1;
    float lastElapsed = 0;
    std::vector<int>* order = nullptr;
};

class SchedulerTest : public vorn::test::HeadlessFixture {
protected:
    Ticker* addTicker() {
        Ticker* ticker = Ticker::create();
        scene->addChild(ticker);
        return ticker;
    }
    void SetUp() override {
        HeadlessFixture::SetUp();
        scene = runScene();
    }
    eng::Scene* scene = nullptr;
};

// seconds is the simulated time stepped after scheduling, and expectedCalls the total by then.
// With interval 10 and delay 10 the calls fall at 10, 20 and 30 s, so 30 s gives 3. With no delay
// the first call waits one interval, and repeat 2 means 3 calls in all.
struct TimerCase {
    const char* name;
    float interval;
    unsigned repeat;
    float delay;
    double seconds;
    int expectedCalls;
};

// The game's own timers: birds every 10 s 1000 times after 10 s, a clock every 1 s, a 3 s
// one-shot, a 1/60 s charge timer that can only run once per 1/45 s frame.
const TimerCase kTimerCases[] = {
    {"before the first delay", 10, 1000, 10, 9.9, 0},
    {"at the first delay", 10, 1000, 10, 10.0, 1},
    {"two intervals after the delay", 10, 1000, 10, 30.0, 3},
    {"every second", 1, eng::kRepeatForever, 0, 5.0, 5},
    {"repeat counts the calls after the first", 1, 2, 0, 10.0, 3},
    {"once after three seconds, early", 0, 0, 3.0f, 2.95, 0},
    {"once after three seconds", 0, 0, 3.0f, 3.0, 1},
    {"once after three seconds, long after", 0, 0, 3.0f, 10.0, 1},
    {"faster than the frame rate runs once per frame", 1.0f / 60, eng::kRepeatForever, 0, 1.0, 45},
    {"every frame", 0, eng::kRepeatForever, 0, 1.0, 45},
};

class TimerSemantics : public SchedulerTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerSemantics, CallsCountAsScheduled) {
    const TimerCase& c = GetParam();
    Ticker* ticker = addTicker();
    ticker->schedule(&Ticker::tick, c.interval, c.repeat, c.delay);
    stepSeconds(c.seconds);
    EXPECT_EQ(ticker->ticks, c.expectedCalls);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimerSemantics, ::testing::ValuesIn(kTimerCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
});

TEST_F(SchedulerTest, SelectorReceivesTheTimeSinceItsLastCall) {
    Ticker* ticker = addTicker();
    ticker->schedule(&Ticker::tick, 1.0f);
    stepSeconds(2.0);
    EXPECT_EQ(ticker->ticks, 2);
    // Calls land on frame boundaries, so the elapsed time may be off by up to one frame.
    EXPECT_NEAR(ticker->lastElapsed, 1.0f, 1.0f / 45);
}

TEST_F(SchedulerTest, ScheduleOnceRunsOnceAndIsGone) {
    Ticker* ticker = addTicker();
    ticker->scheduleOnce(&Ticker::tick, 0.5f);
    EXPECT_TRUE(ticker->isScheduled(&Ticker::tick));
    stepSeconds(2.0);
    EXPECT_EQ(ticker->ticks, 1);
    EXPECT_FALSE(ticker->isScheduled(&Ticker::tick));
}

TEST_F(SchedulerTest, SelectorMayUnscheduleItselfAndTheOthersKeepRunning) {
    Ticker* ticker = addTicker();
    ticker->stopAfter = 3;
    ticker->schedule(&Ticker::tick);
    ticker->schedule(&Ticker::other);
    // tick drops out in frame 3 while the scheduler is going through this node's timers; other
    // must still be called in that frame to reach the full 10.
    stepFrames(10);
    EXPECT_EQ(ticker->ticks, 3);
    EXPECT_EQ(ticker->others, 10);
    ticker->unschedule(&Ticker::tick);  // no longer scheduled: logged, harmless
    stepFrames(1);
    EXPECT_EQ(ticker->others, 11);
}

TEST_F(SchedulerTest, SelectorMayRemoveAndFreeItsOwnNode) {
    Ticker* ticker = addTicker();
    ticker->leaveAfter = 2;
    ticker->schedule(&Ticker::tick);
    Ticker* bystander = addTicker();
    bystander->schedule(&Ticker::tick);
    stepFrames(5);  // the first ticker dies in frame 2; its timer must never fire again
    // Only the bystander is left in the scene, and its 5 calls show that no frame skipped it when
    // its neighbour vanished.
    EXPECT_EQ(scene->getChildrenCount(), 1);
    EXPECT_EQ(bystander->ticks, 5);
}

TEST_F(SchedulerTest, PausedSubtreeStandsStillAndResumesWhereItWas) {
    Ticker* parent = addTicker();
    Ticker* child = Ticker::create();
    parent->addChild(child);
    for (Ticker* t : {parent, child}) {
        t->schedule(&Ticker::tick, 1.0f);
        t->scheduleUpdate();
    }
    stepSeconds(0.5);
    // Parent and child are each paused by their own call, so the test does not depend on a pause
    // spreading to children.
    for (Ticker* t : {parent, child}) t->pauseSchedulerAndActions();
    stepSeconds(5.0);
    EXPECT_EQ(child->ticks, 0);
    EXPECT_EQ(child->updates, parent->updates);
    const int updatesWhenPaused = child->updates;

    for (Ticker* t : {parent, child}) t->resumeSchedulerAndActions();
    stepSeconds(0.5);  // half a second more completes the first interval
    EXPECT_EQ(parent->ticks, 1);
    EXPECT_EQ(child->ticks, 1);
    // Half a second is 22.5 frames, so the count comes from the fixture's helper rather than a
    // fixed number.
    EXPECT_EQ(child->updates, updatesWhenPaused + HeadlessFixture::framesFor(0.5));
}

TEST_F(SchedulerTest, NodeOutsideTheRunningSceneWaitsUntilItEnters) {
    RefPtr<Ticker> ticker(Ticker::create());
    ticker->schedule(&Ticker::tick);
    stepFrames(3);
    EXPECT_EQ(ticker->ticks, 0);
    scene->addChild(ticker.get());
    stepFrames(3);
    EXPECT_EQ(ticker->ticks, 3);
    ticker->removeFromParentAndCleanup(false);
    stepFrames(3);
    EXPECT_EQ(ticker->ticks, 3);
    EXPECT_TRUE(ticker->isScheduled(&Ticker::tick));  // kept without cleanup
}

TEST_F(SchedulerTest, UpdatesRunInPriorityOrderThenArrival) {
    std::vector<int> order;
    // Lower numbers run first: tags 1 and 3 share -1 and keep arrival order, then comes tag 2 at 0
    // and last tag 0 at 5.
    const int priorities[] = {5, -1, 0, -1};
    for (int i = 0; i < 4; ++i) {
        Ticker* ticker = addTicker();
        ticker->setTag(i);
        ticker->order = &order;
        ticker->scheduleUpdateWithPriority(priorities[i]);
    }
    stepFrames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 3, 2, 0}));
}

TEST_F(SchedulerTest, TimersScheduledFromACallbackStartOnTheNextFrame) {
    eng::Scheduler& scheduler = eng::Director::shared().getScheduler();
    int inner = 0;
    int outer = 0;
    const int key = 0;
    scheduler.schedule(&key, eng::SelectorKey{}, [&](float) {
        // The first call adds the inner timer in the middle of a frame. It has repeat 0, so it
        // runs once and needs no unscheduling.
        if (++outer == 1) scheduler.schedule(&inner, eng::SelectorKey{}, [&](float) { ++inner; }, 0, 0, 0, false);
    }, 0, eng::kRepeatForever, 0, false);
    stepFrames(1);
    EXPECT_EQ(inner, 0);
    stepFrames(1);
    EXPECT_EQ(inner, 1);
    // The callback refers to locals of this test, so the timer has to go before they do.
    scheduler.unscheduleAllForTarget(&key);
}

}  // namespace
