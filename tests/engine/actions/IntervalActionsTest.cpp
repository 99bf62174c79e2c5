/*
 * Runs interval actions on a test node in fixed frame steps and compares what they do to it with
 * expected numbers. One table lists plain actions, with a probe that turns the touched property
 * into a list of floats; its test reads that list at half time and again at the end. A second
 * table wraps a straight move in easing actions and checks how far the move has got after a
 * quarter of the time. Both tests finish by requiring the exact end state and no action left on
 * the node. Their numbers depend on the frame length and the fixture node's start values, so
 * changing either means recomputing the tables.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/BezierBy.h"
#include "engine/actions/BezierTo.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBackIn.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/EaseBounceOut.h"
#include "engine/actions/EaseElasticOut.h"
#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/EaseInOut.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/OrbitCamera.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/TintBy.h"
#include "engine/actions/TintTo.h"
#include "tests/engine/actions/ActionTestSupport.h"

namespace {

using eng::Node;
using eng::Point;
using Values = std::vector<float>;

/// What a case reads off the node, and how close half-way values must be (8-bit channels
/// round to whole steps).
struct Probe {
    // A plain function pointer is enough because the probes below capture nothing. The result
    // holds one to three floats, so the test can compare any property with the same loop.
    Values (*read)(const Node&);
    // Applies to the half-way values only; the end state is compared without tolerance.
    float tolerance;
};

const Probe position{[](const Node& n) { return Values{n.getPosition().x, n.getPosition().y}; }, 0.01f};
const Probe scale{[](const Node& n) { return Values{n.getScaleX(), n.getScaleY()}; }, 0.01f};
const Probe rotation{[](const Node& n) { return Values{n.getRotation()}; }, 0.01f};
// Half of a fade from 255 to 0 is 127.5, which a whole-number channel cannot hold. With a
// tolerance of 1, the expected 128 accepts 127 as well.
const Probe opacity{[](const Node& n) { return Values{static_cast<float>(n.getOpacity())}; }, 1};
const Probe color{[](const Node& n) {
                      const eng::Color3B c = n.getColor();
                      return Values{static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b)};
                  },
                  1};

// The expected values assume a node at (100, 100) with scale 1, rotation 0 and full white, changed
// by prepare. For example, the BezierBy row at t = 0.5 weighs its three points by 0.375, 0.375 and
// 0.125: x moves by 37.5 + 12.5 = 50 and y by 37.5 + 37.5 = 75, giving (150, 175).
struct ActionCase {
    const char* name;
    std::function<void(Node&)> prepare;  // on top of the fixture's node
    // A factory rather than a ready action, so the action is created inside the running test and
    // not while the table is being initialized.
    std::function<eng::FiniteTimeAction*()> make;
    Probe probe;
    // Must have as many entries as the probe returns, or the test stops before comparing them.
    Values atHalf;
    // Compared with ==, so an action has to land on these values and not merely near them.
    // RotateTo passes -5 half way, yet must read 350 here and not -10.
    Values atEnd;
};

// The prepare step for rows that use the fixture's node as it stands; an empty std::function would
// throw when called.
void nothing(Node&) {}

// Every kind runs 0.4 s: 9 frames of 1/45 s are exactly half of it.
const ActionCase kActionCases[] = {
    {"MoveTo", nothing, [] { return eng::MoveTo::create(0.4f, Point(200, 300)); }, position, {150, 200}, {200, 300}},
    {"MoveBy", nothing, [] { return eng::MoveBy::create(0.4f, Point(40, -20)); }, position, {120, 90}, {140, 80}},
    {"JumpBy at the top of its hop", nothing, [] { return eng::JumpBy::create(0.4f, Point(40, 0), 30, 1); },
     position, {120, 130}, {140, 100}},
    {"JumpTo between two hops", nothing, [] { return eng::JumpTo::create(0.4f, Point(0, 0), 50, 2); }, position,
     {50, 50}, {0, 0}},
    {"BezierBy", nothing,
     [] { return eng::BezierBy::create(0.4f, {Point(0, 100), Point(100, 100), Point(100, 0)}); }, position,
     {150, 175}, {200, 100}},
    {"BezierTo", nothing,
     [] { return eng::BezierTo::create(0.4f, {Point(100, 200), Point(200, 200), Point(200, 100)}); }, position,
     {150, 175}, {200, 100}},
    {"ScaleTo uniform", nothing, [] { return eng::ScaleTo::create(0.4f, 2); }, scale, {1.5f, 1.5f}, {2, 2}},
    {"ScaleTo x and y", nothing, [] { return eng::ScaleTo::create(0.4f, 3, 0.5f); }, scale, {2, 0.75f}, {3, 0.5f}},
    {"ScaleBy multiplies the start", [](Node& n) { n.setScale(2); }, [] { return eng::ScaleBy::create(0.4f, 2); },
     scale, {3, 3}, {4, 4}},
    {"RotateTo takes the short way", nothing, [] { return eng::RotateTo::create(0.4f, 350); }, rotation, {-5},
     {350}},
    {"RotateBy", nothing, [] { return eng::RotateBy::create(0.4f, 720); }, rotation, {360}, {720}},
    {"FadeIn starts transparent", [](Node& n) { n.setOpacity(10); }, [] { return eng::FadeIn::create(0.4f); },
     opacity, {128}, {255}},
    {"FadeOut", nothing, [] { return eng::FadeOut::create(0.4f); }, opacity, {128}, {0}},
    {"FadeTo", nothing, [] { return eng::FadeTo::create(0.4f, 55); }, opacity, {155}, {55}},
    {"TintTo", nothing, [] { return eng::TintTo::create(0.4f, {55, 155, 255}); }, color, {155, 205, 255},
     {55, 155, 255}},
    {"TintBy", nothing, [] { return eng::TintBy::create(0.4f, -100, -50, 10); }, color, {205, 230, 255},
     {155, 205, 255}},
    {"DelayTime changes nothing", nothing, [] { return eng::DelayTime::create(0.4f); }, position, {100, 100},
     {100, 100}},
    {"OrbitCamera half-turn is edge-on half way and mirrored at the end", nothing,
     [] { return eng::OrbitCamera::create(0.4f, 1, 0, 0, -180, 0, 0); }, scale, {0, 1}, {-1, 1}},
    {"OrbitCamera turns a mirrored card back", [](Node& n) { n.setScaleX(-1); },
     [] { return eng::OrbitCamera::create(0.4f, 1, 0, 0, -180, 0, 0); }, scale, {0, 1}, {1, 1}},
};

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique
// within a suite. "ScaleTo x and y" becomes "ScaleTo_x_and_y", so two rows may not differ in
// punctuation alone.
std::string caseName(const char* text) {
    std::string name = text;
    for (char& ch : name) {
        // isalnum is undefined for negative values other than EOF, which a plain char can hold;
        // hence the cast.
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
}

class ActionKinds : public vorn::test::ActionFixture, public ::testing::WithParamInterface<ActionCase> {};

// Prepares the node before the action is made and started, so relative actions such as ScaleBy
// pick up the prepared value: scale 2 multiplied by 2 passes 3 and ends at 4.
TEST_P(ActionKinds, HalfWayAndExactEndState) {
    const ActionCase& c = GetParam();
    c.prepare(*node);
    eng::FiniteTimeAction* action = c.make();
    ASSERT_NE(action, nullptr);
    EXPECT_FLOAT_EQ(action->getDuration(), 0.4f);
    node->runAction(action);

    stepFrames(9);
    const Values half = c.probe.read(*node);
    // Stops here on a length mismatch, because the loop indexes atHalf by the size of half.
    ASSERT_EQ(half.size(), c.atHalf.size());
    for (std::size_t i = 0; i < half.size(); ++i) {
        EXPECT_NEAR(half[i], c.atHalf[i], c.probe.tolerance) << "value " << i;
    }

    // Nine more frames make 18 at 1/45 s, which is the full 0.4 s.
    stepFrames(9);
    EXPECT_EQ(c.probe.read(*node), c.atEnd);
    // A finished action must also have been taken off the node, not just have stopped changing it.
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ActionKinds, ::testing::ValuesIn(kActionCases),
                         [](const auto& info) { return caseName(info.param.name); });

struct EaseCase {
    const char* name;
    std::function<eng::ActionInterval*(eng::ActionInterval*)> wrap;
    // A fraction of the inner action's way, which may leave the range 0 to 1. With rate 2, EaseIn
    // gives 0.25 squared = 0.0625, EaseOut the square root 0.5, and EaseInOut half of 0.5 squared
    // = 0.125.
    float atQuarter;  // eased progress at a quarter of the time
};

const EaseCase kEaseCases[] = {
    {"EaseIn", [](eng::ActionInterval* a) { return eng::EaseIn::create(a, 2); }, 0.0625f},
    {"EaseOut", [](eng::ActionInterval* a) { return eng::EaseOut::create(a, 2); }, 0.5f},
    {"EaseInOut", [](eng::ActionInterval* a) { return eng::EaseInOut::create(a, 2); }, 0.125f},
    {"EaseBounceOut", [](eng::ActionInterval* a) { return eng::EaseBounceOut::create(a); }, 0.472656f},
    {"EaseBackIn dips below the start", [](eng::ActionInterval* a) { return eng::EaseBackIn::create(a); },
     -0.064137f},
    {"EaseBackOut", [](eng::ActionInterval* a) { return eng::EaseBackOut::create(a); }, 0.817410f},
    {"EaseElasticOut", [](eng::ActionInterval* a) { return eng::EaseElasticOut::create(a); }, 0.911612f},
    {"EaseExponentialOut", [](eng::ActionInterval* a) { return eng::EaseExponentialOut::create(a); }, 0.823223f},
};

class EaseKinds : public vorn::test::ActionFixture, public ::testing::WithParamInterface<EaseCase> {};

// The move covers 100 points along x from 0, so the x position is the eased progress times 100:
// EaseIn should stand at 6.25 after the first nine frames, and EaseBackIn at about -6.41.
TEST_P(EaseKinds, CurveShapesTheInnerActionAndEndsExactly) {
    node->setPosition(0, 0);
    node->runAction(GetParam().wrap(eng::MoveBy::create(0.8f, Point(100, 0))));
    stepFrames(9);  // a quarter of 36 frames
    EXPECT_NEAR(node->getPositionX(), GetParam().atQuarter * 100, 0.05f);
    // Completes the 36 frames of 0.8 s. The curve must then give exactly the inner action's end,
    // whatever it did on the way.
    stepFrames(27);
    EXPECT_EQ(node->getPosition(), Point(100, 0));
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, EaseKinds, ::testing::ValuesIn(kEaseCases),
                         [](const auto& info) { return caseName(info.param.name); });

}  // namespace
