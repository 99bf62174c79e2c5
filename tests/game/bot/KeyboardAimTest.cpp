// The keys as a hand on the slingshot: they take hold of a loaded pouch only, swing and pull
// within the fan, and space lets go.
#include <gtest/gtest.h>

#include <cmath>

#include "Classes/bot/KeyboardAim.h"

namespace vorn::test {
namespace {

using Kind = InputEvent::Kind;
// Where the pouch rests; the touches expected below are measured from this point.
const eng::Point kPad(240, 80);

// The order of the flags is left, right, up, down, fire; the calls below pass bare booleans, so a
// swapped pair would still compile.
KeyboardAim::Keys keys(bool left, bool right, bool up, bool down, bool fire) { return {left, right, up, down, fire}; }

// The first three calls each lack one condition: a key, a ready pouch, or a free touch. If one of
// them took hold all the same, the fourth call would not begin with a Down.
TEST(KeyboardAimTest, AKeyTakesHoldOfAReadyPouchOnly) {
    KeyboardAim aim;
    EXPECT_TRUE(aim.play(1, keys(false, false, false, false, false), kPad, false).empty()) << "no key";
    EXPECT_TRUE(aim.play(2, keys(true, false, false, false, false), std::nullopt, false).empty()) << "no stone ready";
    EXPECT_TRUE(aim.play(3, keys(true, false, false, false, false), kPad, true).empty()) << "the mouse holds a touch";
    // Taking hold gives three events within one frame: a Down on the pouch itself, then two moves,
    // the last of which ends kStartPull below it.
    const std::vector<InputEvent> hold = aim.play(4, keys(false, false, false, false, true), kPad, false);
    ASSERT_EQ(hold.size(), 3u);
    EXPECT_EQ(hold[0], (InputEvent{4, Kind::Down, kPad.x, kPad.y}));
    EXPECT_EQ(hold[1].kind, Kind::Move);
    EXPECT_NEAR(hold[2].y, kPad.y - KeyboardAim::kStartPull, 0.1);
    EXPECT_TRUE(aim.isAiming()) << "space takes hold first, it does not fire at once";
}

TEST(KeyboardAimTest, ArrowsSwingAndPullWithinTheFanAndSpaceLetsGo) {
    KeyboardAim aim;
    aim.play(1, keys(true, false, false, false, false), kPad, false);
    // Left and down stay pressed for 198 frames, long enough to run into both limits, so the exact
    // values below show clamping and not a chance stop. Left counts as positive swing.
    for (int frame = 2; frame < 200; ++frame) aim.play(frame, keys(true, false, false, true, false), kPad, false);
    EXPECT_FLOAT_EQ(aim.getSwing(), KeyboardAim::kWidestSwing);
    EXPECT_FLOAT_EQ(aim.getPull(), KeyboardAim::kMostPull);
    // Right and up now have 200 frames to cross the whole fan, from the widest swing on one side
    // to the widest on the other, and to ease the pull to its least.
    for (int frame = 200; frame < 400; ++frame) aim.play(frame, keys(false, true, true, false, false), kPad, false);
    EXPECT_FLOAT_EQ(aim.getSwing(), -KeyboardAim::kWidestSwing);
    EXPECT_FLOAT_EQ(aim.getPull(), KeyboardAim::kLeastPull);
    EXPECT_TRUE(aim.play(400, keys(false, false, false, false, false), kPad, false).empty()) << "nothing held, nothing moves";

    const std::vector<InputEvent> release = aim.play(401, keys(false, false, false, false, true), kPad, false);
    ASSERT_EQ(release.size(), 1u);
    EXPECT_EQ(release[0].kind, Kind::Up);
    // Swung to the right, the pull hangs to the left of the pouch and below it.
    const float radians = -KeyboardAim::kWidestSwing * 3.14159265f / 180;
    // The swing is an angle in degrees from straight down, so the touch lies at sine times pull
    // sideways and cosine times pull below the pouch. The negative swing makes the sine term
    // negative.
    EXPECT_NEAR(release[0].x, kPad.x + std::sin(radians) * KeyboardAim::kLeastPull, 0.01);
    EXPECT_NEAR(release[0].y, kPad.y - std::cos(radians) * KeyboardAim::kLeastPull, 0.01);
    EXPECT_FALSE(aim.isAiming());
    // With the hold already given up, a further letGo must not send a second Up.
    EXPECT_TRUE(aim.letGo(402).empty());
}

}  // namespace
}  // namespace vorn::test
