// Watching enemies walk: their speed from the frames they are seen, and the roads learnt from
// those that went before, so that one is expected round the corner rather than off the road.

#include "Classes/bot/EnemyTracker.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

int g_first;
int g_second;

// One frame of sight with `who` at `at`.
std::vector<FieldSight::Enemy> sight(const void* who, eng::Point at) { return {{who, at}}; }

// An enemy walking 2 points a frame up from (100, 100) to (100, 300), then right to (300, 300).
eng::Point onTheRoad(int frame) {
    const float walked = 2.0f * static_cast<float>(frame);
    return walked <= 200 ? eng::Point(100, 100 + walked) : eng::Point(100 + (walked - 200), 300);
}

TEST(EnemyTrackerTest, TheWalkIsTakenFromTheFramesSeenAndAJumpStartsAfresh) {
    EnemyTracker tracker;
    for (int frame = 0; frame < 10; ++frame) tracker.see(sight(&g_first, onTheRoad(frame)));
    ASSERT_EQ(tracker.getTracks().size(), 1u);
    EXPECT_EQ(tracker.getTracks()[0].velocity, eng::Point(0, 2));
    tracker.see(sight(&g_first, eng::Point(400, 700)));  // out of another door
    EXPECT_EQ(tracker.getTracks()[0].velocity, eng::Point());
    tracker.see({});
    EXPECT_TRUE(tracker.getTracks().empty());
}

TEST(EnemyTrackerTest, AnEnemyOnARoadWalkedBeforeIsExpectedRoundItsCorner) {
    EnemyTracker tracker;
    for (int frame = 0; frame <= 150; ++frame) tracker.see(sight(&g_first, onTheRoad(frame)));
    tracker.see({});  // the first one has gone; its trail stays as the road

    for (int frame = 0; frame <= 80; ++frame) tracker.see(sight(&g_second, onTheRoad(frame)));
    const EnemyTracker::Track second = tracker.getTracks()[0];
    ASSERT_EQ(second.at, eng::Point(100, 260));
    // 40 frames on: 40 points up to the corner, then 40 to the right.
    const eng::Point expected = tracker.ahead(second, 40);
    EXPECT_NEAR(expected.x, 140, 4);
    EXPECT_NEAR(expected.y, 300, 4);

    // One walking the road the other way, or one off it, goes straight on.
    const EnemyTracker::Track backwards{&g_second, eng::Point(100, 260), eng::Point(0, -2)};
    EXPECT_EQ(tracker.ahead(backwards, 40), eng::Point(100, 180));
    const EnemyTracker::Track elsewhere{&g_second, eng::Point(200, 100), eng::Point(0, 2)};
    EXPECT_EQ(tracker.ahead(elsewhere, 40), eng::Point(200, 180));
}

// Two enemies gone in the same frame leave their roads in the order they were seen, whichever
// sprite lies lower in memory: the one seen last is the newest road, and the next enemy up the
// shared stretch is expected round its corner.
TEST(EnemyTrackerTest, RoadsLeftInOneFrameKeepTheOrderTheyWereSeenIn) {
    static int sprites[2];
    const void* const lower = &sprites[0];
    const void* const higher = &sprites[1];
    const struct {
        const void* turnsRight;
        const void* turnsLeft;
    } cases[] = {{lower, higher}, {higher, lower}};
    for (const auto& c : cases) {
        EnemyTracker tracker;
        for (int frame = 0; frame <= 150; ++frame) {
            const eng::Point right = onTheRoad(frame);
            const eng::Point left(200 - right.x, right.y);
            tracker.see({{c.turnsRight, right}, {c.turnsLeft, left}});
        }
        tracker.see({});
        for (int frame = 0; frame <= 80; ++frame) tracker.see(sight(&g_second, onTheRoad(frame)));
        EXPECT_NEAR(tracker.ahead(tracker.getTracks()[0], 40).x, 60, 4)
            << (c.turnsLeft == higher ? "the left one higher in memory" : "the left one lower in memory");
    }
}

}  // namespace
