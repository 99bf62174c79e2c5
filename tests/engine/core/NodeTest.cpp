/*
 * Exercises the node tree: child and drawing order, transforms, cascading colour and opacity,
 * parent links, object lifetime and the enter and exit hooks. The tests build a small tree, change
 * it and compare the result with values worked out by hand. Nodes are reference counted and
 * autoreleased, so roots are kept in RefPtr handles and the pool is drained where a count matters.
 * Just the life hook test needs a running scene, and so the headless fixture.
 */
#include "engine/core/Node.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/base/String.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "tests/support/HeadlessFixture.h"

namespace {

using eng::Node;
using eng::Point;
using eng::RefPtr;
using eng::Size;

class NullRenderer : public eng::Renderer {
public:
    void beginFrame() override {}
    void endFrame() override {}
    void drawTriangles(const eng::Texture2D*, const eng::Vertex*, int, const int*, int, eng::BlendMode) override {}
    void pushClip(const eng::Rect&) override {}
    void popClip() override {}
};

/// A node that notes its name in a shared list when drawn.
class NamedNode : public Node {
public:
    NamedNode(std::string name, std::vector<std::string>& drawn) : m_name(std::move(name)), m_drawn(drawn) {}
    void draw(eng::Renderer&, const eng::AffineTransform&) override { m_drawn.push_back(m_name); }

private:
    std::string m_name;
    std::vector<std::string>& m_drawn;
};

// create() hands out an autoreleased node. The handle adds its own reference, so the node outlives
// a drain of the pool.
RefPtr<Node> makeNode() { return RefPtr<Node>(Node::create()); }

std::vector<int> tagsOf(const Node& parent) {
    std::vector<int> tags;
    for (const Node* child : parent.getChildren()) tags.push_back(child->getTag());
    return tags;
}

TEST(NodeOrder, ChildrenSortByZThenArrivalAndReorderMovesToTheEndOfItsZ) {
    RefPtr<Node> parent = makeNode();
    // Each tag is also the arrival number. Tags 1 and 3 share z -1, 2 and 5 share z 0, and 0 and 4
    // share z 2, so sorting by z and then arrival gives 1, 3, 2, 5, 0, 4.
    const int zs[] = {2, -1, 0, -1, 2, 0};
    for (int tag = 0; tag < 6; ++tag) parent->addChild(Node::create(), zs[tag], tag);
    EXPECT_EQ(tagsOf(*parent), (std::vector<int>{1, 3, 2, 5, 0, 4}));

    // The z stays -1, yet the child still moves behind tag 3, because a reorder counts as a new
    // arrival.
    parent->reorderChild(parent->getChildByTag(1), -1);
    EXPECT_EQ(tagsOf(*parent), (std::vector<int>{3, 1, 2, 5, 0, 4}));
    parent->getChildByTag(4)->setZOrder(-5);
    EXPECT_EQ(tagsOf(*parent), (std::vector<int>{4, 3, 1, 2, 5, 0}));
}

TEST(NodeOrder, VisitDrawsNegativeZFirstThenSelfThenTheRestAndSkipsHiddenSubtrees) {
    std::vector<std::string> drawn;
    RefPtr<Node> root(new NamedNode("root", drawn));
    // new gives the node a first reference and the handle takes another, so the first is given
    // back here.
    root->release();
    auto add = [&](Node* parent, const char* name, int z) {
        auto* child = new NamedNode(name, drawn);
        parent->addChild(child, z);
        child->release();
        return child;
    };
    add(root.get(), "front", 1);
    Node* back = add(root.get(), "back", -1);
    add(back, "back.child", 0);
    Node* hidden = add(root.get(), "hidden", 0);
    add(hidden, "hidden.child", 0);
    hidden->setVisible(false);

    NullRenderer renderer;
    root->visit(renderer, eng::AffineTransform::identity());
    // back.child has z 0 but is drawn before root, since z only orders siblings and the whole
    // subtree of back comes first. hidden.child is itself visible and is left out because its
    // parent is not.
    EXPECT_EQ(drawn, (std::vector<std::string>{"back", "back.child", "root", "front"}));
}

struct Placement {
    Point position;
    Point anchor;
    Size size;
    float scaleX;
    float scaleY;
    float rotation;
    bool ignoreAnchor;
};

struct TransformCase {
    const char* name;
    Placement parent;
    Placement child;
    Point nodePoint;      // in the child's space
    Point expectedWorld;  // design points
};

void place(Node& node, const Placement& p) {
    node.setContentSize(p.size);
    node.setAnchorPoint(p.anchor);
    node.setPosition(p.position);
    node.setScaleX(p.scaleX);
    node.setScaleY(p.scaleY);
    node.setRotation(p.rotation);
    node.setIgnoreAnchorPointForPosition(p.ignoreAnchor);
}

// Sits at the origin unscaled and unturned, so in cases that use it the child's parent space
// equals world space.
const Placement kPlainParent{{0, 0}, {0, 0}, {480, 800}, 1, 1, 0, false};

// Unless the anchor is ignored, an expected point is the node point taken relative to the anchor,
// scaled, turned and added to the position. In the scale case (20, 20) is (10, 10) from the
// anchor, becomes (20, 30) and lands on (120, 130). Under the rotated parent, (10, 10) becomes
// (60, 55) in parent space, which is (10, 5) from the parent's anchor; half a turn makes that
// (-10, -5), giving (190, 195).
const TransformCase kTransformCases[] = {
    {"translation", kPlainParent, {{100, 50}, {0, 0}, {10, 10}, 1, 1, 0, false}, {5, 5}, {105, 55}},
    {"centred anchor", kPlainParent, {{100, 50}, {0.5f, 0.5f}, {20, 40}, 1, 1, 0, false}, {0, 0}, {90, 30}},
    {"anchor ignored for position", kPlainParent, {{100, 50}, {0.5f, 0.5f}, {20, 40}, 1, 1, 0, true}, {0, 0},
     {100, 50}},
    {"scale about the anchor", kPlainParent, {{100, 100}, {0.5f, 0.5f}, {20, 20}, 2, 3, 0, false}, {20, 20},
     {120, 130}},
    {"rotation is clockwise", kPlainParent, {{100, 100}, {0, 0}, {10, 10}, 1, 1, 90, false}, {10, 0}, {100, 90}},
    {"rotation about a centred anchor", kPlainParent, {{100, 100}, {0.5f, 0.5f}, {20, 20}, 1, 1, 90, false},
     {20, 10}, {100, 90}},
    {"scaled parent", {{10, 10}, {0, 0}, {100, 100}, 2, 2, 0, false}, {{5, 5}, {0, 0}, {1, 1}, 1, 1, 0, false},
     {1, 1}, {22, 22}},
    {"rotated parent, scaled child", {{200, 200}, {0.5f, 0.5f}, {100, 100}, 1, 1, 180, false},
     {{50, 50}, {0.5f, 0.5f}, {10, 10}, 2, 1, 0, false}, {10, 10}, {190, 195}},
    {"mirrored child", kPlainParent, {{100, 100}, {0.5f, 0.5f}, {20, 20}, -1, 1, 0, false}, {0, 0}, {110, 90}},
};

class NodeTransform : public ::testing::TestWithParam<TransformCase> {};

// Maps the point out and back, so an inverse that disagrees with the forward transform fails even
// when the world point is right. The anchor-relative form must differ from the node point by just
// the anchor in points.
TEST_P(NodeTransform, NodePointsMapToWorldAndBack) {
    const TransformCase& c = GetParam();
    RefPtr<Node> parent = makeNode();
    Node* child = Node::create();
    parent->addChild(child);
    place(*parent, c.parent);
    place(*child, c.child);

    const Point world = child->convertToWorldSpace(c.nodePoint);
    EXPECT_NEAR(world.x, c.expectedWorld.x, 1e-3f);
    EXPECT_NEAR(world.y, c.expectedWorld.y, 1e-3f);
    const Point back = child->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, c.nodePoint.x, 1e-3f);
    EXPECT_NEAR(back.y, c.nodePoint.y, 1e-3f);
    const Point fromAnchor = child->convertToNodeSpaceAR(world);
    EXPECT_NEAR(fromAnchor.x, c.nodePoint.x - child->getAnchorPointInPoints().x, 1e-3f);
    EXPECT_NEAR(fromAnchor.y, c.nodePoint.y - child->getAnchorPointInPoints().y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, NodeTransform, ::testing::ValuesIn(kTransformCases),
                         [](const auto& info) {
                             // googletest accepts only letters, digits and underscores in a case
                             // name, so "centred anchor" becomes centred_anchor. Names must also
                             // stay unique after the replacement.
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 // isalnum is undefined for most negative values, which a plain
                                 // char may hold, hence the cast.
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

TEST(NodeGeometry, BoundingBoxIsTheHullOfTheTurnedContentInParentSpace) {
    RefPtr<Node> node = makeNode();
    node->setContentSize(Size(40, 20));
    node->setAnchorPoint(Point(0.5f, 0.5f));
    node->setPosition(Point(100, 100));
    node->setRotation(90);
    node->setScale(2);
    const eng::Rect box = node->getBoundingBox();
    // Scaled by 2 the content is 80 by 40, and the quarter turn makes it 40 wide and 80 high
    // around (100, 100).
    EXPECT_NEAR(box.minX(), 80, 1e-3f);
    EXPECT_NEAR(box.maxX(), 120, 1e-3f);
    EXPECT_NEAR(box.minY(), 60, 1e-3f);
    EXPECT_NEAR(box.maxY(), 140, 1e-3f);
}

TEST(NodeAppearance, DisplayedOpacityAndColourCascadeOnlyBelowCascadingParents) {
    RefPtr<Node> root = makeNode();
    Node* middle = Node::create();
    Node* leaf = Node::create();
    root->addChild(middle);
    middle->addChild(leaf);
    root->setOpacity(128);
    root->setColor({255, 0, 128});
    middle->setOpacity(128);
    leaf->setColor({128, 255, 255});

    EXPECT_EQ(leaf->getDisplayedOpacity(), 255);  // nothing cascades yet
    EXPECT_EQ(leaf->getDisplayedColor(), (eng::Color3B{128, 255, 255}));

    // middle was given no colour of its own, so turning on its colour cascade leaves the leaf's
    // colour as it was.
    middle->setCascadeOpacityEnabled(true);
    middle->setCascadeColorEnabled(true);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 128);  // middle's own 128; root does not cascade
    EXPECT_EQ(leaf->getDisplayedColor(), (eng::Color3B{128, 255, 255}));

    root->setCascadeOpacityEnabled(true);
    root->setCascadeColorEnabled(true);
    // Opacities multiply down the chain as fractions of 255: 128 * 128 / 255 is 64. Colours do so
    // per channel, so root's green of 0 wipes out the leaf's 255 and its blue of 128 halves it.
    EXPECT_EQ(leaf->getDisplayedOpacity(), 64);
    EXPECT_EQ(leaf->getDisplayedColor(), (eng::Color3B{128, 0, 128}));
}

TEST(NodeHierarchy, BadRemovalsAndDoubleParentsAreHarmless) {
    RefPtr<Node> parent = makeNode();
    RefPtr<Node> other = makeNode();
    RefPtr<Node> child = makeNode();
    parent->addChild(child.get(), 0, 7);
    other->addChild(child.get());  // refused: already has a parent
    EXPECT_EQ(child->getParent(), parent.get());
    EXPECT_EQ(other->getChildrenCount(), 0);

    child->removeFromParent();
    child->removeFromParent();           // already gone
    parent->removeChild(child.get());    // not a child any more
    parent->removeChildByTag(7);         // no such tag
    EXPECT_EQ(parent->getChildrenCount(), 0);
    // Drops the reference left by create(), without which the count would still include the
    // pool's.
    eng::AutoreleasePool::shared().drain();
    EXPECT_EQ(child->referenceCount(), 1u);  // only our handle holds it
}

TEST(NodeHierarchy, UserObjectIsRetainedUntilReplacedOrTheNodeDies) {
    RefPtr<eng::String> first(eng::String::create("a"));
    RefPtr<eng::String> second(eng::String::create("b"));
    // With the pool's references gone, each string is held by its handle alone, so the counts
    // below start from 1.
    eng::AutoreleasePool::shared().drain();
    {
        RefPtr<Node> node = makeNode();
        node->setUserObject(first.get());
        EXPECT_EQ(first->referenceCount(), 2u);
        node->setUserObject(second.get());
        EXPECT_EQ(first->referenceCount(), 1u);
        EXPECT_EQ(second->referenceCount(), 2u);
    }
    // The handle is gone but the pool still holds the node. Draining destroys it, which lets go of
    // second.
    eng::AutoreleasePool::shared().drain();
    EXPECT_EQ(second->referenceCount(), 1u);
}

/// Records the life hooks of a node.
class LifeNode : public Node {
public:
    explicit LifeNode(std::vector<std::string>& log) : m_log(log) {}
    void onEnter() override {
        Node::onEnter();
        m_log.push_back("enter");
    }
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        m_log.push_back("finish");
    }
    void onExit() override {
        Node::onExit();
        m_log.push_back("exit");
    }
    void cleanup() override {
        Node::cleanup();
        m_log.push_back("cleanup");
    }

private:
    std::vector<std::string>& m_log;
};

class NodeLife : public vorn::test::HeadlessFixture {};

TEST_F(NodeLife, ChildrenEnterAndLeaveWithTheRunningScene) {
    eng::Scene* scene = runScene();
    std::vector<std::string> log;
    RefPtr<Node> holder = makeNode();
    auto* grandchild = new LifeNode(log);
    holder->addChild(grandchild);
    grandchild->release();
    EXPECT_FALSE(grandchild->isRunning());

    scene->addChild(holder.get());
    EXPECT_TRUE(holder->isRunning());
    EXPECT_TRUE(grandchild->isRunning());
    // Passing false leaves out cleanup, so the first departure logs only exit. The plain
    // removeFromParent() below cleans up as well, which gives the single cleanup at the end of the
    // log.
    holder->removeFromParentAndCleanup(false);
    EXPECT_FALSE(grandchild->isRunning());
    scene->addChild(holder.get());
    holder->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "finish", "exit", "enter", "finish", "exit", "cleanup"}));
}

}  // namespace
