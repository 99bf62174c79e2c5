/*
 * Joins two power curves at the midpoint, the second mirroring the first.
 */
#include "engine/actions/EaseInOut.h"

#include <cmath>

namespace eng {

EaseInOut* EaseInOut::create(ActionInterval* inner, float rate) { return createAutoreleased<EaseInOut>(inner, rate); }

float EaseInOut::ease(float t) const {
    const float doubled = t * 2;
    // With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    if (doubled < 1) return 0.5f * std::pow(doubled, getRate());
    return 1 - 0.5f * std::pow(2 - doubled, getRate());
}

}  // namespace eng
