/*
 * Cubic easing curve that first runs below 0.
 */
#include "engine/actions/EaseBackIn.h"

namespace eng {

EaseBackIn* EaseBackIn::create(ActionInterval* inner) { return createAutoreleased<EaseBackIn>(inner); }

float EaseBackIn::ease(float t) const {
    constexpr float kOvershoot = 1.70158f;
    // Negative until t is about 0.63; t = 0.5 gives about -0.088.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

}  // namespace eng
