/*
 * Easing curve that halves the remaining distance every tenth of the duration.
 */
#include "engine/actions/EaseExponentialOut.h"

#include <cmath>

namespace eng {

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* inner) { return createAutoreleased<EaseExponentialOut>(inner); }

float EaseExponentialOut::ease(float t) const {
    // Gives only 1 - 1/1024 at t = 1; ActionEase::update supplies the exact 1.
    return 1 - std::pow(2.0f, -10 * t);
}

}  // namespace eng
