/*
 * Easing curve with the inverse exponent: rate 2 turns 0.25 into 0.5.
 */
#include "engine/actions/EaseOut.h"

#include <cmath>

namespace eng {

EaseOut* EaseOut::create(ActionInterval* inner, float rate) { return createAutoreleased<EaseOut>(inner, rate); }

float EaseOut::ease(float t) const {
    return std::pow(t, 1 / getRate());
}

}  // namespace eng
