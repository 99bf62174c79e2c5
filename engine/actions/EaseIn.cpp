/*
 * Easing curve that raises progress to the rate: rate 2 turns 0.5 into 0.25.
 */
#include "engine/actions/EaseIn.h"

#include <cmath>

namespace eng {

EaseIn* EaseIn::create(ActionInterval* inner, float rate) { return createAutoreleased<EaseIn>(inner, rate); }

float EaseIn::ease(float t) const {
    return std::pow(t, getRate());
}

}  // namespace eng
