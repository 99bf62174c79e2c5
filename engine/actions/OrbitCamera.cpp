#include "engine/actions/OrbitCamera.h"

#include <cmath>

#include "engine/core/Node.h"

namespace eng {
namespace {

// Exact at the quarter turns, so that a half-turn ends on a scale of exactly -1 and not
// on a rounding error of it.
float cosineOfDegrees(float degrees) {
    const float reduced = std::fmod(std::fabs(degrees), 360.0f);
    if (reduced == 0) return 1;
    if (reduced == 90 || reduced == 270) return 0;
    if (reduced == 180) return -1;
    constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;
    return std::cos(reduced * kDegreesToRadians);
}

}  // namespace

OrbitCamera* OrbitCamera::create(float seconds, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                 float angleX, float deltaAngleX) {
    return createAutoreleased<OrbitCamera>(seconds, radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX);
}

bool OrbitCamera::init(float seconds, float /*radius*/, float /*deltaRadius*/, float angleZ, float deltaAngleZ,
                       float /*angleX*/, float /*deltaAngleX*/) {
    m_angleZ = angleZ;
    m_deltaAngleZ = deltaAngleZ;
    return initWithDuration(seconds);
}

void OrbitCamera::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The target may already be showing a turned state (a card turned once before).
    const float startCosine = cosineOfDegrees(m_angleZ);
    m_baseScaleX = startCosine != 0 ? target->getScaleX() / startCosine : target->getScaleX();
}

void OrbitCamera::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    const float angle = m_angleZ + m_deltaAngleZ * (t >= 1 ? 1.0f : t);
    target->setScaleX(m_baseScaleX * cosineOfDegrees(angle));
}

}  // namespace eng
