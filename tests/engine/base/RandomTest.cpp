/*
 * Checks that the game's random rolls can be repeated from a seed and that a separate stream
 * leaves them alone. The generator behind eng::random is global, so the tests compare short runs
 * of rolls after setting its seed, and the fixture clears a kept seed after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/base/RandomStream.h"
#include "tests/support/LogCapture.h"

namespace {

std::vector<long> nextRolls(int count) {
    std::vector<long> rolls;
    for (int i = 0; i < count; ++i) rolls.push_back(eng::random::next());
    return rolls;
}

// Reseeds the global generator and uses up five rolls, so a caller needing the same run again must
// seed again.
std::vector<long> rollsAfterSeed(long seed) {
    eng::random::seed(seed);
    return nextRolls(5);
}

class RandomTest : public ::testing::Test {
protected:
    // A kept seed would otherwise carry over into the next test's reseed.
    void TearDown() override { eng::random::forgetKeptSeed(); }
    vorn::test::LogCapture log;
};

TEST_F(RandomTest, AKeptSeedIsUsedByEveryReseedUntilForgotten) {
    eng::random::keepSeed(99);
    for (int level = 0; level < 2; ++level) {
        EXPECT_EQ(eng::random::reseed(), 99);
        const std::vector<long> rolled = nextRolls(5);
        // The right-hand side seeds with 99 directly, without the reseed path, and so must give
        // the same five rolls.
        EXPECT_EQ(rolled, rollsAfterSeed(99)) << "level " << level;
    }
    EXPECT_EQ(log.countContaining("seed 99 (kept)"), 2) << log.text();

    eng::random::forgetKeptSeed();
    const long fromClock = eng::random::reseed();
    EXPECT_TRUE(log.anyContaining("seed " + std::to_string(fromClock) + " (from the clock)")) << log.text();
}

TEST_F(RandomTest, TheLoggedClockSeedReplaysTheRun) {
    const long seed = eng::random::reseed();
    const std::vector<long> played = nextRolls(5);
    eng::random::keepSeed(seed);
    eng::random::reseed();
    EXPECT_EQ(nextRolls(5), played);
}

TEST_F(RandomTest, AStreamRunsLrand48sSequenceWithoutMovingTheGamesRolls) {
    const std::vector<long> game = rollsAfterSeed(7);
    // Puts the game back at the start of the sequence; the stream's draws that follow must not
    // advance it.
    eng::random::seed(7);
    eng::RandomStream looks(7);
    std::vector<long> drawnForLooks;
    for (int i = 0; i < 5; ++i) drawnForLooks.push_back(looks.next());
    EXPECT_EQ(drawnForLooks, game);
    EXPECT_EQ(nextRolls(5), game);
}

TEST_F(RandomTest, BetweenReachesBothEndsAndNothingOutside) {
    struct Case {
        int low, high;
    };
    // With reversed bounds, as in 4 and 1, top is 4, so low is the one value allowed.
    for (const Case c : {Case{0, 2}, Case{-3, 3}, Case{5, 5}, Case{4, 1}}) {
        // A fixed seed keeps the 2000 draws the same on each run, so seeing both ends is not left
        // to chance.
        eng::RandomStream stream(11);
        const int top = std::max(c.low, c.high);
        bool sawLow = false;
        bool sawTop = false;
        for (int i = 0; i < 2000; ++i) {
            const int value = stream.between(c.low, c.high);
            ASSERT_GE(value, c.low) << c.low << ".." << c.high;
            ASSERT_LE(value, top) << c.low << ".." << c.high;
            sawLow = sawLow || value == c.low;
            sawTop = sawTop || value == top;
        }
        EXPECT_TRUE(sawLow && sawTop) << c.low << ".." << c.high;
    }
}

}  // namespace
