/*
 * Checks that engine layers get touch, back-key and tilt input through the shared dispatchers only
 * while they are in the running scene and the matching switch is on. Fake input goes straight into
 * the dispatchers, and InputLayer counts what comes out. A second test covers the order and
 * swallowing of touches between two layers.
 */
#include "engine/core/Layer.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/events/Accelerometer.h"
#include "engine/events/KeypadDispatcher.h"
#include "engine/events/TouchDispatcher.h"
#include "tests/support/HeadlessFixture.h"

namespace {

class InputLayer : public eng::Layer {
public:
    static InputLayer* create() { return eng::createAutoreleased<InputLayer>(); }
    // Returning true claims the touch, so with swallowing on, layers of later priority do not get
    // it.
    bool onTouchBegan(eng::Touch*) override {
        ++touches;
        return true;
    }
    void keyBackClicked() override { ++backs; }
    void didAccelerate(const eng::Acceleration&) override { ++samples; }
    int touches = 0;
    int backs = 0;
    int samples = 0;
};

class LayerTest : public vorn::test::HeadlessFixture {};

TEST_F(LayerTest, InputReachesALayerOnlyWhileItRunsWithItsSwitchOn) {
    eng::Scene* scene = runScene();
    InputLayer* layer = InputLayer::create();
    layer->setTouchEnabled(true);
    layer->setKeypadEnabled(true);
    layer->setAccelerometerEnabled(true);
    auto sendAll = [] {
        eng::TouchDispatcher::shared().dispatchBegan(1, {10, 10});
        eng::TouchDispatcher::shared().dispatchEnded(1, {10, 10});
        eng::KeypadDispatcher::shared().dispatchBackClicked();
        eng::Accelerometer::shared().dispatch(eng::Acceleration{});
    };
    sendAll();  // not in the scene yet
    scene->addChild(layer);
    sendAll();
    layer->setTouchEnabled(false);
    sendAll();
    layer->setTouchEnabled(true);
    sendAll();
    layer->removeFromParentAndCleanup(false);
    sendAll();  // off screen again
    // Five rounds are sent, and the first and last find the layer outside the scene. The middle
    // three reach keys and tilt, but touch was off in one of them, which leaves two.
    EXPECT_EQ(layer->touches, 2);
    EXPECT_EQ(layer->backs, 3);
    EXPECT_EQ(layer->samples, 3);
}

TEST_F(LayerTest, LowerTouchPriorityHearsFirstAndSwallows) {
    eng::Scene* scene = runScene();
    InputLayer* back = InputLayer::create();
    InputLayer* front = InputLayer::create();
    back->setTouchEnabled(true);
    front->setTouchEnabled(true);
    scene->addChild(back);
    scene->addChild(front);
    front->setTouchPriority(-10);  // re-prioritised while registered
    eng::TouchDispatcher::shared().dispatchBegan(1, {10, 10});
    EXPECT_EQ(front->touches, 1);
    EXPECT_EQ(back->touches, 0);

    front->setTouchSwallow(false);
    // The first touch was never ended, so this one takes a new id.
    eng::TouchDispatcher::shared().dispatchBegan(2, {10, 10});
    EXPECT_EQ(front->touches, 2);
    EXPECT_EQ(back->touches, 1);
}

}  // namespace
