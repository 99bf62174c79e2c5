/*
 * Moves a node along a cubic curve by adding the curve's offset to the position captured at the
 * start. The points come from the virtual offsets(), so a subclass can supply its own.
 */
#include "engine/actions/BezierBy.h"

#include "engine/core/Node.h"

namespace eng {
namespace {

// Works on one coordinate; at t = 0.5 the four points weigh 1/8, 3/8, 3/8 and 1/8.
float bezierAt(float a, float b, float c, float d, float t) {
    const float u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}

}  // namespace

BezierBy* BezierBy::create(float seconds, const BezierConfig& config) {
    return createAutoreleased<BezierBy>(seconds, config);
}

bool BezierBy::init(float seconds, const BezierConfig& config) {
    m_config = config;
    return initWithDuration(seconds);
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void BezierBy::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    const BezierConfig c = offsets();
    if (t >= 1) {
        target->setPosition(m_start + c.endPosition);
        return;
    }
    // The first point is 0 because the curve is relative to m_start.
    const Point offset{bezierAt(0, c.controlPoint1.x, c.controlPoint2.x, c.endPosition.x, t),
                       bezierAt(0, c.controlPoint1.y, c.controlPoint2.y, c.endPosition.y, t)};
    target->setPosition(m_start + offset);
}

}  // namespace eng
