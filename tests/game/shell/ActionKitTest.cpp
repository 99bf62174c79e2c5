#include "Classes/shell/ActionKit.h"

#include <gtest/gtest.h>

#include "engine/actions/MoveBy.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"

namespace {

constexpr float kFrame = 1.0f / 45;

class ActionKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::shared().reset();
        eng::Scene* scene = eng::Scene::create();
        node = eng::Node::create();
        scene->addChild(node);
        eng::Director::shared().runWithScene(scene);
        eng::Director::shared().advance(kFrame);
    }
    void TearDown() override { eng::Director::shared().reset(); }

    void runSeconds(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) eng::Director::shared().advance(kFrame);
    }

    eng::Node* node = nullptr;
    ActionKit& kit = *ActionKit::sharedActionKit();
};

TEST_F(ActionKitTest, PulseAlternatesBetweenTheTwoScalesForever) {
    kit.scaleRepeatForeverAction(node, 1.2f, 0.8f, 0.4f);
    for (int cycle = 0; cycle < 3; ++cycle) {
        runSeconds(0.4f);
        EXPECT_NEAR(node->getScale(), 1.2f, 0.02f) << "cycle " << cycle;
        runSeconds(0.4f);
        EXPECT_NEAR(node->getScale(), 0.8f, 0.02f) << "cycle " << cycle;
    }
    kit.scaleRepeatForeverAction(nullptr, 1.2f, 0.8f, 0.4f);  // harmless
}

TEST_F(ActionKitTest, DelayedFadeStopsOtherActionsAndHoldsFullOpacityForASecond) {
    node->runAction(eng::MoveBy::create(10, eng::Point(100, 0)));
    kit.fadeToAction(node, 0.5f, 0, true);

    runSeconds(0.9f);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_EQ(node->getPosition(), eng::Point(0, 0));
    runSeconds(0.7f);
    EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(ActionKitTest, ImmediateFadeStartsAtOnce) {
    kit.fadeToAction(node, 0.5f, 0, false);
    runSeconds(0.25f);
    EXPECT_GT(node->getOpacity(), 0);
    EXPECT_LT(node->getOpacity(), 255);
    runSeconds(0.3f);
    EXPECT_EQ(node->getOpacity(), 0);
}

}  // namespace
