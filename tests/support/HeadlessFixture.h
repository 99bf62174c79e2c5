#pragma once
#include <gtest/gtest.h>

namespace eng {
class Scene;
}

namespace vorn::test {

/// A test that runs the real director headless: a fresh director (no renderer) at the game's
/// frame interval of 1/45 s, the game's random generator seeded with `kRandomSeed` (kept for
/// every `random::reseed` the test causes) and the generator of looks too, and empty input
/// dispatchers. Time only moves through the step helpers, so every run is the same.
class HeadlessFixture : public ::testing::Test {
protected:
    static constexpr double kFrameInterval = 1.0 / 45.0;
    static constexpr long kRandomSeed = 1234;

    void SetUp() override;
    void TearDown() override;

    /// Runs `scene` (a new empty one when null) and lets one frame pass so that it has entered;
    /// the scene's own selectors do not see that frame's time. Returns the running scene.
    eng::Scene* runScene(eng::Scene* scene = nullptr);
    /// Advances `frames` frames of the animation interval.
    void stepFrames(int frames);
    /// Advances whole frames until at least `seconds` have passed; returns the frames run.
    int stepSeconds(double seconds);
    /// Frames needed for `seconds` of game time.
    static int framesFor(double seconds);
    /// Releases what was autoreleased since the last frame.
    void drainPool();
};

}  // namespace vorn::test
