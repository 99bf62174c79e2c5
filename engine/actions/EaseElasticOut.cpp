/*
 * Easing curve that swings around 1 as a sine wave, shrinking as 2^(-10t).
 */
#include "engine/actions/EaseElasticOut.h"

#include <cmath>

namespace eng {

EaseElasticOut* EaseElasticOut::create(ActionInterval* inner, float period) {
    return createAutoreleased<EaseElasticOut>(inner, period);
}

bool EaseElasticOut::init(ActionInterval* inner, float period) {
    // The curve divides by the period, so zero or less falls back to 0.3.
    m_period = period > 0 ? period : 0.3f;
    return ActionEase::init(inner);
}

float EaseElasticOut::ease(float t) const {
    if (t <= 0) return 0;
    constexpr float kTwoPi = 6.28318530717958647692f;
    // A quarter-period shift makes the sine -1 at t = 0, so the curve starts from 0.
    const float shift = m_period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - shift) * kTwoPi / m_period) + 1;
}

}  // namespace eng
