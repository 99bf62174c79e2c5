/*
 * Checks the conversions between map points and physics metres, and between body angles and node
 * rotations, by running tables of known pairs forward and back again, which pins the scale at 32
 * points to a metre.
 */
#include "Classes/world/PhysicsUnits.h"

#include <gtest/gtest.h>

namespace {

TEST(PhysicsUnits, PointsAndMetresRoundTrip) {
    struct Case {
        eng::Point points;
        b2Vec2 metres;
    };
    const Case cases[] = {
        {{0, 0}, {0, 0}},
        {{32, -16}, {1, -0.5f}},
        {{480, 800}, {15, 25}},  // the design screen's far corner
        {{-2.5f, 1e4f}, {-0.078125f, 312.5f}},
    };
    for (const Case& c : cases) {
        const b2Vec2 metres = physics::toMetres(c.points);
        EXPECT_FLOAT_EQ(metres.x, c.metres.x) << c.points.x;
        EXPECT_FLOAT_EQ(metres.y, c.metres.y) << c.points.y;
        const eng::Point back = physics::toPoints(metres);
        EXPECT_FLOAT_EQ(back.x, c.points.x);
        EXPECT_FLOAT_EQ(back.y, c.points.y);
    }
}

TEST(PhysicsUnits, BodyAnglesTurnTheOtherWayInDegrees) {
    struct Case {
        float bodyRadians;
        float nodeDegrees;  // clockwise
    };
    // Body angles grow counter-clockwise in radians and node angles clockwise in degrees, so the
    // sign flips: pi / 2 becomes -90. Three pi must give -540, so whole turns are kept and not
    // wrapped into one circle.
    const Case cases[] = {
        {0, 0},
        {3.14159265f / 2, -90},  // a quarter turn counter-clockwise
        {-3.14159265f / 4, 45},
        {3.14159265f * 3, -540},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(physics::toNodeRotation(c.bodyRadians), c.nodeDegrees, 1e-3f) << c.bodyRadians;
        EXPECT_NEAR(physics::toBodyAngle(c.nodeDegrees), c.bodyRadians, 1e-5f) << c.nodeDegrees;
        EXPECT_NEAR(physics::toBodyAngle(physics::toNodeRotation(c.bodyRadians)), c.bodyRadians, 1e-5f);
    }
}

}  // namespace
