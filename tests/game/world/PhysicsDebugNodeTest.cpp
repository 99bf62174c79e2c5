#include "Classes/world/PhysicsDebugNode.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <gtest/gtest.h>

#include "Classes/world/PhysicsWorld.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/SoftwareRenderer.h"

namespace {

/// Whether a line crosses the pixel at (x, y) or one next to it: thin lines fall on either side.
bool drawnNear(eng::SoftwareRenderer& renderer, float x, float y) {
    for (float dx : {-1.0f, 0.0f, 1.0f}) {
        for (float dy : {-1.0f, 0.0f, 1.0f}) {
            const eng::Color4B pixel = renderer.pixelAtDesign(eng::Point(x + dx, y + dy));
            if (pixel.r > 40 || pixel.g > 40 || pixel.b > 40) return true;
        }
    }
    return false;
}

// A crate of 2 × 1 m at (5, 10) m and a ball of radius 1 m at (10, 5) m, on a map scrolled 40
// points left: the outlines must land where the map shows those places, and only there.
TEST(PhysicsDebugNode, OutlinesEveryBodyWhereTheMapShowsIt) {
    PhysicsWorld physics(b2Vec2(0, 0));
    b2BodyDef crateDef;
    crateDef.position.Set(5, 10);
    b2PolygonShape box;
    box.SetAsBox(1, 0.5f);
    physics.createBody(crateDef)->CreateFixture(&box, 0);
    b2BodyDef ballDef;
    ballDef.type = b2_dynamicBody;
    ballDef.position.Set(10, 5);
    b2CircleShape circle;
    circle.m_radius = 1;
    physics.createBody(ballDef)->CreateFixture(&circle, 1);

    eng::RefPtr<eng::Node> map(eng::Node::create());
    map->setPosition(-40, 0);
    map->addChild(PhysicsDebugNode::create(&physics));
    eng::AutoreleasePool::shared().drain();
    eng::SoftwareRenderer renderer(480, 800);
    renderer.beginFrame();
    map->visit(renderer, eng::AffineTransform::identity());
    renderer.endFrame();

    struct Probe {
        float x, y;
        bool drawn;
        const char* where;
    };
    const Probe probes[] = {
        {88, 320, true, "crate's left side"},     {152, 330, true, "crate's right side"},
        {120, 304, true, "crate's bottom"},       {110, 312, false, "inside the crate"},
        {280, 192, true, "top of the ball"},      {248, 160, true, "left of the ball"},
        {300, 160, true, "the ball's spoke"},     {268, 150, false, "inside the ball"},
        {200, 240, false, "between the bodies"}, {192, 330, false, "the unscrolled right side"},
    };
    for (const Probe& p : probes) EXPECT_EQ(drawnNear(renderer, p.x, p.y), p.drawn) << p.where;
}

TEST(PhysicsDebugNode, NoWorldGivesNoNode) { EXPECT_EQ(PhysicsDebugNode::create(nullptr), nullptr); }

}  // namespace
