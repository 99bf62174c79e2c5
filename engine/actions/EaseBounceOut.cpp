#include "engine/actions/EaseBounceOut.h"

namespace eng {

EaseBounceOut* EaseBounceOut::create(ActionInterval* inner) { return createAutoreleased<EaseBounceOut>(inner); }

float EaseBounceOut::ease(float t) const {
    // Four parabola pieces of shrinking height, joined at the end value.
    constexpr float kSpan = 2.75f;
    constexpr float kGain = 7.5625f;
    if (t < 1 / kSpan) return kGain * t * t;
    if (t < 2 / kSpan) {
        t -= 1.5f / kSpan;
        return kGain * t * t + 0.75f;
    }
    if (t < 2.5f / kSpan) {
        t -= 2.25f / kSpan;
        return kGain * t * t + 0.9375f;
    }
    t -= 2.625f / kSpan;
    return kGain * t * t + 0.984375f;
}

}  // namespace eng
