/*
 * Turns Box2D's debug drawing calls into line and rectangle calls on the engine's renderer.
 * drawWorld lends the renderer and transform to the object for one pass, during which the world
 * calls back the Draw methods. Shapes are broken into segments that go through line, which
 * converts metres to map points; DrawPoint fills a small square instead.
 */
#include "Classes/world/PhysicsDebugDraw.h"

#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "Classes/world/PhysicsUnits.h"
#include "engine/core/Renderer.h"

namespace {

constexpr float kLineWidth = 1.5f;  // map points
constexpr int kCircleSegments = 24;
constexpr float kAxisLength = 0.5f;  // metres
const b2Color kAxisX(0.9f, 0.2f, 0.2f);
const b2Color kAxisY(0.2f, 0.9f, 0.2f);

// Clamping first keeps an out-of-range component from wrapping in the byte; 0.5 becomes 127.5 and
// rounds to 128.
std::uint8_t toByte(float unit) { return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255)); }

eng::Color4B toColor(const b2Color& color) {
    return eng::Color4B{toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

}  // namespace

PhysicsDebugDraw::PhysicsDebugDraw() { SetFlags(e_shapeBit | e_jointBit | e_centerOfMassBit); }

void PhysicsDebugDraw::drawWorld(b2World& world, eng::Renderer& renderer, const eng::AffineTransform& mapToWorld) {
    m_renderer = &renderer;
    m_mapToWorld = mapToWorld;
    // The world is given this drawer only for the pass, so it keeps no pointer to it afterwards;
    // clearing m_renderer makes later stray calls draw nothing.
    world.SetDebugDraw(this);
    world.DebugDraw();
    world.SetDebugDraw(nullptr);
    m_renderer = nullptr;
}

void PhysicsDebugDraw::line(b2Vec2 from, b2Vec2 to, const b2Color& color) {
    if (!m_renderer) return;
    m_renderer->drawLine(m_mapToWorld, physics::toPoints(from), physics::toPoints(to), kLineWidth, toColor(color));
}

void PhysicsDebugDraw::DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) {
    // The modulo closes the outline: with 4 vertices, the edge from index 3 goes back to 0.
    for (int32 i = 0; i < vertexCount; ++i) line(vertices[i], vertices[(i + 1) % vertexCount], color);
}

// Solid shapes are outlined too: a fill would hide the sprites the bodies belong to.
void PhysicsDebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) {
    DrawPolygon(vertices, vertexCount, color);
}

void PhysicsDebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color) {
    // 24 segments make steps of 15 degrees, and the last one ends back at the starting point.
    constexpr float kStep = 2 * 3.14159265f / kCircleSegments;
    b2Vec2 previous = center + b2Vec2(radius, 0);
    for (int i = 1; i <= kCircleSegments; ++i) {
        const b2Vec2 next = center + radius * b2Vec2(std::cos(kStep * i), std::sin(kStep * i));
        line(previous, next, color);
        previous = next;
    }
}

void PhysicsDebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) {
    DrawCircle(center, radius, color);
    line(center, center + radius * axis, color);
}

void PhysicsDebugDraw::DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) { line(from, to, color); }

void PhysicsDebugDraw::DrawTransform(const b2Transform& transform) {
    line(transform.p, transform.p + kAxisLength * transform.q.GetXAxis(), kAxisX);
    line(transform.p, transform.p + kAxisLength * transform.q.GetYAxis(), kAxisY);
}

void PhysicsDebugDraw::DrawPoint(const b2Vec2& point, float size, const b2Color& color) {
    if (!m_renderer) return;
    const eng::Point centre = physics::toPoints(point);
    // The size is taken as map points, unlike the position, which is converted from metres.
    const float half = size / 2;
    m_renderer->fillRect(m_mapToWorld, eng::Rect(centre.x - half, centre.y - half, size, size), toColor(color));
}
