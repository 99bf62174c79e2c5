#pragma once
#include <box2d/b2_draw.h>

#include "engine/base/Geometry.h"

class b2World;
namespace eng {
class Renderer;
}

/// Draws what the physics world holds as thin outlines through the engine's line drawing: every
/// fixture's shape (circles with a spoke showing the body's turn), joints and body origins. A
/// developer's view for `vorn --physics-debug`; nothing of the game reads it.
class PhysicsDebugDraw : public b2Draw {
public:
    PhysicsDebugDraw();

    /// Draws `world` into `renderer`; `mapToWorld` takes the level map's points to the screen.
    /// Not to be called during a step.
    void drawWorld(b2World& world, eng::Renderer& renderer, const eng::AffineTransform& mapToWorld);

    void DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) override;
    void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) override;
    void DrawTransform(const b2Transform& transform) override;
    void DrawPoint(const b2Vec2& point, float size, const b2Color& color) override;

private:
    void line(b2Vec2 from, b2Vec2 to, const b2Color& color);

    eng::Renderer* m_renderer = nullptr;  // only while drawWorld runs
    eng::AffineTransform m_mapToWorld;
};
