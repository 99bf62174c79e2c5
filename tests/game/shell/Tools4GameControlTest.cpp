/*
 * Tests pausing and resuming a whole subtree, the fade to another scene, and the collision of
 * circles. Nodes that count their updates are built into a three-level tree; the tests step some
 * frames and compare the counts before and after to see which nodes ran. Whether the tree hangs in
 * the running scene matters, since resuming one outside it must not start it.
 */
#include "Classes/shell/Tools4GameControl.h"

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/TransitionFade.h"
#include "tests/support/HeadlessFixture.h"

namespace {

// A node whose per-frame update counts, so a test sees whether its selectors run.
class TickingNode : public eng::Node {
public:
    static TickingNode* create() { return eng::createAutoreleased<TickingNode>(); }
    bool init() override {
        // Scheduled at creation, but ticks come only once the node is part of the running scene.
        scheduleUpdate();
        return true;
    }
    void update(float) override { ++ticks; }
    int ticks = 0;
};

class Tools4GameControlTest : public vorn::test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        scene = runScene();
    }

    // root -> {child -> grandchild}, each ticking.
    TickingNode* buildTree(eng::Node* parent) {
        // With a null parent the tree stays outside the scene, and the caller must retain the
        // returned root, because the nodes are autoreleased.
        TickingNode* root = TickingNode::create();
        TickingNode* child = TickingNode::create();
        TickingNode* grandchild = TickingNode::create();
        child->addChild(grandchild);
        root->addChild(child);
        if (parent) parent->addChild(root);
        // Bare pointers in the order root, child, grandchild, which is also the order of the
        // results. They stay usable only while something holds the root.
        tree = {root, child, grandchild};
        return root;
    }

    // Runs a few frames and tells which nodes of the tree ticked.
    std::vector<bool> tickedDuringFrames() {
        std::vector<int> before;
        for (TickingNode* node : tree) before.push_back(node->ticks);
        stepFrames(3);
        std::vector<bool> ticked;
        // Looks for growth rather than a fixed count, so ticks from earlier in the test do not
        // matter.
        for (std::size_t i = 0; i < tree.size(); ++i) ticked.push_back(tree[i]->ticks > before[i]);
        return ticked;
    }

    eng::Scene* scene = nullptr;
    std::vector<TickingNode*> tree;
    Tools4GameControl& tools = *Tools4GameControl::sharedTools4GameControl();
};

TEST_F(Tools4GameControlTest, PauseFreezesTheWholeRunningSubtreeAndResumeThawsIt) {
    TickingNode* root = buildTree(scene);
    TickingNode* bystander = TickingNode::create();
    scene->addChild(bystander);

    tools.operateAllSchedulerAndActions(root, OPERATE_PAUSE);
    // Taken after the pause. If the sibling's count still grows, the frames really ran and the
    // pause kept to its subtree.
    const int bystanderTicks = bystander->ticks;
    EXPECT_EQ(tickedDuringFrames(), std::vector<bool>({false, false, false}));
    EXPECT_GT(bystander->ticks, bystanderTicks);

    tools.operateAllSchedulerAndActions(root, OPERATE_RESUME);
    EXPECT_EQ(tickedDuringFrames(), std::vector<bool>({true, true, true}));
}

TEST_F(Tools4GameControlTest, AFlagThatIsNeitherPauseNorResumeChangesNothing) {
    TickingNode* root = buildTree(scene);
    // A value cast in from outside the two flags; the nodes must go on ticking as before.
    tools.operateAllSchedulerAndActions(root, static_cast<OperateFlag>(7));
    EXPECT_EQ(tickedDuringFrames(), std::vector<bool>({true, true, true}));
}

TEST_F(Tools4GameControlTest, ResumingASubtreeOutsideTheRunningSceneLeavesItFrozen) {
    // This reference is all that keeps the detached tree alive through the frames below.
    eng::RefPtr<TickingNode> root = buildTree(nullptr);
    tools.operateAllSchedulerAndActions(root.get(), OPERATE_RESUME);
    EXPECT_EQ(tickedDuringFrames(), std::vector<bool>({false, false, false}));
}

TEST_F(Tools4GameControlTest, TransitionSceneFadesForHalfASecond) {
    eng::Scene* next = eng::Scene::create();
    // Called for its effect: it starts the transition itself, and nothing it returns is used here.
    tools.getTransitionScene(next);
    stepFrames(1);

    // During the fade the Director runs the transition scene, which wraps the next one.
    auto* fade = dynamic_cast<eng::TransitionFade*>(eng::Director::shared().getRunningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->getDuration(), 0.5f);
    EXPECT_EQ(fade->getInScene(), next);

    // Enough further frames to outlast the fade, after which the Director runs the next scene
    // itself and not the wrapper.
    stepFrames(25);
    EXPECT_EQ(eng::Director::shared().getRunningScene(), next);
}

TEST(Tools4GameControlCircles, TouchingCirclesCollide) {
    struct Case {
        eng::Point a;
        float radiusA;
        eng::Point b;
        float radiusB;
        bool collide;
    };
    const Case cases[] = {
        {{0, 0}, 1, {2, 0}, 1, true},       // exactly touching
        {{0, 0}, 1, {2.01f, 0}, 1, false},  // a hair apart
        {{3, 4}, 0, {0, 0}, 5, true},       // a point on the rim
        {{10, 10}, 4, {11, 11}, 0, true},   // one inside the other
        {{0, 0}, 0.5f, {0, 3}, 0.5f, false},
    };
    const Tools4GameControl& tools = *Tools4GameControl::sharedTools4GameControl();
    for (const Case& c : cases) {
        // Circles collide when the distance between centres is at most the sum of the radii. From
        // (3, 4) to the origin is 5, equal to 0 + 5, so they touch; 2.01 against 1 + 1 misses, as
        // does 3 against 0.5 + 0.5.
        EXPECT_EQ(tools.collistionWithCircle(c.a, c.radiusA, c.b, c.radiusB), c.collide)
            << "(" << c.a.x << "," << c.a.y << ") r" << c.radiusA << " vs (" << c.b.x << "," << c.b.y << ") r"
            << c.radiusB;
    }
}

}  // namespace
