/*
 * Checks the pulse and fade actions that ActionKit starts on a node, by stepping the headless game
 * and reading scale, opacity and position at chosen moments. Each test gets a fresh node in a
 * running scene, while the kit itself is one shared object.
 */
#include "Classes/shell/ActionKit.h"

#include <gtest/gtest.h>

#include "engine/actions/MoveBy.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "tests/support/HeadlessFixture.h"

namespace {

class ActionKitTest : public vorn::test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        eng::Scene* scene = eng::Scene::create();
        node = eng::Node::create();
        scene->addChild(node);
        runScene(scene);
    }

    eng::Node* node = nullptr;
    ActionKit& kit = *ActionKit::sharedActionKit();
};

TEST_F(ActionKitTest, PulseAlternatesBetweenTheTwoScalesForever) {
    kit.scaleRepeatForeverAction(node, 1.2f, 0.8f, 0.4f);
    for (int cycle = 0; cycle < 3; ++cycle) {
        stepSeconds(0.4f);
        EXPECT_NEAR(node->getScale(), 1.2f, 0.02f) << "cycle " << cycle;
        stepSeconds(0.4f);
        EXPECT_NEAR(node->getScale(), 0.8f, 0.02f) << "cycle " << cycle;
    }
    kit.scaleRepeatForeverAction(nullptr, 1.2f, 0.8f, 0.4f);  // harmless
}

TEST_F(ActionKitTest, DelayedFadeStopsOtherActionsAndHoldsFullOpacityForASecond) {
    // At 10 points a second this move would have the node at x = 9 by the first check, so a
    // position of (0, 0) proves the fade stopped it.
    node->runAction(eng::MoveBy::create(10, eng::Point(100, 0)));
    kit.fadeToAction(node, 0.5f, 0, true);

    stepSeconds(0.9f);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_EQ(node->getPosition(), eng::Point(0, 0));
    // 1.6 s in total, just past the 1 s hold plus the 0.5 s fade.
    stepSeconds(0.7f);
    EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(ActionKitTest, ImmediateFadeStartsAtOnce) {
    kit.fadeToAction(node, 0.5f, 0, false);
    stepSeconds(0.25f);
    EXPECT_GT(node->getOpacity(), 0);
    EXPECT_LT(node->getOpacity(), 255);
    stepSeconds(0.3f);
    EXPECT_EQ(node->getOpacity(), 0);
}

}  // namespace
