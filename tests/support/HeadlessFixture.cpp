#include "tests/support/HeadlessFixture.h"

#include <cmath>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/base/RandomStream.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/events/Accelerometer.h"
#include "engine/events/KeypadDispatcher.h"
#include "engine/events/TouchDispatcher.h"

namespace vorn::test {
namespace {

void clearInput() {
    eng::TouchDispatcher::shared().removeAllDelegates();
    eng::TouchDispatcher::shared().setDispatchEvents(true);
    eng::KeypadDispatcher::shared().removeAllDelegates();
    eng::KeypadDispatcher::shared().setDispatchEvents(true);
    eng::Accelerometer::shared().removeAllDelegates();
    eng::Accelerometer::shared().setEnabled(true);
}

}  // namespace

void HeadlessFixture::SetUp() {
    eng::Director::shared().reset();
    drainPool();
    clearInput();
    // Kept, so that whatever the test builds and reseeds (a level world) rolls the same every run.
    eng::random::keepSeed(kRandomSeed);
    eng::random::reseed();
    eng::random::looks().seed(kRandomSeed);
    eng::Director::shared().setAnimationInterval(kFrameInterval);
}

void HeadlessFixture::TearDown() {
    eng::Director::shared().reset();
    drainPool();
    clearInput();
    eng::random::forgetKeptSeed();
}

eng::Scene* HeadlessFixture::runScene(eng::Scene* scene) {
    eng::Director::shared().runWithScene(scene ? scene : eng::Scene::create());
    stepFrames(1);
    return eng::Director::shared().getRunningScene();
}

void HeadlessFixture::stepFrames(int frames) { eng::Director::shared().runFrames(frames); }

int HeadlessFixture::framesFor(double seconds) {
    // The tolerance keeps 0.2 s at exactly 9 frames despite floating-point division.
    return static_cast<int>(std::ceil(seconds / kFrameInterval - 1e-6));
}

int HeadlessFixture::stepSeconds(double seconds) {
    const int frames = framesFor(seconds);
    stepFrames(frames);
    return frames;
}

void HeadlessFixture::drainPool() {
    // A drain can free objects whose destructors autorelease others: repeat until empty.
    while (eng::AutoreleasePool::shared().size() > 0) eng::AutoreleasePool::shared().drain();
}

}  // namespace vorn::test
