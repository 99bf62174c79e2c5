/*
 * Reuses the relative curve by turning parent-space points into offsets from the captured start.
 */
#include "engine/actions/BezierTo.h"

#include "engine/core/Node.h"

namespace eng {

BezierTo* BezierTo::create(float seconds, const BezierConfig& config) {
    return createAutoreleased<BezierTo>(seconds, config);
}

BezierConfig BezierTo::offsets() const {
    return {m_config.controlPoint1 - m_start, m_config.controlPoint2 - m_start, m_config.endPosition - m_start};
}

void BezierTo::update(float t) {
    // Sets the end point directly, as subtracting and re-adding m_start could leave a rounding
    // error.
    if (t >= 1) {
        if (Node* target = getTarget()) target->setPosition(m_config.endPosition);
        return;
    }
    BezierBy::update(t);
}

}  // namespace eng
