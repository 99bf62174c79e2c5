/*
 * Feeds key presses and tilt samples to the shared dispatchers and compares what recording
 * delegates heard. The dispatchers outlive each test while the delegates are locals, so a test
 * takes its delegates off again and leaves dispatch switched on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/events/Accelerometer.h"
#include "engine/events/AccelerometerDelegate.h"
#include "engine/events/KeypadDelegate.h"
#include "engine/events/KeypadDispatcher.h"

namespace {

using eng::Acceleration;
using eng::Accelerometer;
using eng::KeypadDispatcher;

struct KeyRecorder : eng::KeypadDelegate {
    KeyRecorder(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
    void keyBackClicked() override {
        log.push_back(name + " back");
        // Runs after the note is made, so a test can change the delegate list in the middle of a
        // dispatch.
        if (onBack) onBack();
    }
    void keyMenuClicked() override { log.push_back(name + " menu"); }
    std::string name;
    std::vector<std::string>& log;
    std::function<void()> onBack;
};

TEST(KeypadDispatcherTest, BackAndMenuReachEveryDelegateInOrderAndRemovalMidDispatchIsSafe) {
    KeypadDispatcher& keys = KeypadDispatcher::shared();
    keys.removeAllDelegates();
    std::vector<std::string> log;
    KeyRecorder menu("menu", log), popup("popup", log), stranger("stranger", log);
    keys.addDelegate(&menu);
    keys.addDelegate(&popup);
    keys.addDelegate(&menu);  // registered once
    keys.removeDelegate(&stranger);
    menu.onBack = [&] { keys.removeDelegate(&popup); };

    keys.dispatchBackClicked();
    keys.dispatchMenuClicked();

    // menu appears once per key although it was added twice. popup is missing from the first press
    // too, because menu removed it before its turn came.
    EXPECT_EQ(log, (std::vector<std::string>{"menu back", "menu menu"}));
    keys.removeAllDelegates();
}

TEST(KeypadDispatcherTest, KeysAreDroppedWhileDispatchIsOff) {
    KeypadDispatcher& keys = KeypadDispatcher::shared();
    std::vector<std::string> log;
    KeyRecorder menu("menu", log);
    keys.addDelegate(&menu);
    keys.setDispatchEvents(false);
    keys.dispatchBackClicked();
    keys.dispatchMenuClicked();
    EXPECT_TRUE(log.empty());
    keys.setDispatchEvents(true);
    keys.dispatchBackClicked();
    // One entry shows that the presses made while dispatch was off were dropped, not held back for
    // later.
    EXPECT_EQ(log, (std::vector<std::string>{"menu back"}));
    keys.removeAllDelegates();
}

struct TiltRecorder : eng::AccelerometerDelegate {
    void didAccelerate(const Acceleration& a) override { samples.push_back(a); }
    std::vector<Acceleration> samples;
};

TEST(AccelerometerTest, DeliversSamplesOnlyWhileSwitchedOn) {
    Accelerometer& sensor = Accelerometer::shared();
    TiltRecorder world;
    sensor.addDelegate(&world);
    struct Step {
        bool enabled;
        Acceleration sample;
        // Total heard after this step, so a sample dropped while switched off leaves it unchanged.
        std::size_t heardSoFar;
    };
    const Step steps[] = {
        {true, {0.6, 0, -0.8, 1.0}, 1},
        {false, {0.9, 0.9, 0, 2.0}, 1},
        {true, {-0.9, -0.9, 0, 3.0}, 2},
    };
    for (const Step& step : steps) {
        sensor.setEnabled(step.enabled);
        sensor.dispatch(step.sample);
        EXPECT_EQ(world.samples.size(), step.heardSoFar);
    }
    // Stops the test here on a mismatch, since the lines below index both samples.
    ASSERT_EQ(world.samples.size(), 2u);
    EXPECT_DOUBLE_EQ(world.samples[0].x, 0.6);
    EXPECT_DOUBLE_EQ(world.samples[0].z, -0.8);
    EXPECT_DOUBLE_EQ(world.samples[1].timestamp, 3.0);

    sensor.removeDelegate(&world);
    // The last step left the sensor on, so it is the removal that silences it.
    sensor.dispatch({1, 1, 1, 4.0});
    EXPECT_EQ(world.samples.size(), 2u);
}

}  // namespace
