/*
 * Keeps the exponent for the curves and leaves the inner action to ActionEase.
 */
#include "engine/actions/EaseRateAction.h"

namespace eng {

bool EaseRateAction::init(ActionInterval* inner, float rate) {
    m_rate = rate;
    return ActionEase::init(inner);
}

}  // namespace eng
