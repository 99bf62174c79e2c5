/*
 * Cubic easing curve that passes 1 before returning to it.
 */
#include "engine/actions/EaseBackOut.h"

namespace eng {

EaseBackOut* EaseBackOut::create(ActionInterval* inner) { return createAutoreleased<EaseBackOut>(inner); }

float EaseBackOut::ease(float t) const {
    constexpr float kOvershoot = 1.70158f;
    // Measures from the end: 0.5 becomes -0.5 and yields about 1.088.
    t -= 1;
    return t * t * ((kOvershoot + 1) * t + kOvershoot) + 1;
}

}  // namespace eng
