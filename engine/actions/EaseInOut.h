#pragma once
#include "engine/actions/EaseRateAction.h"

namespace eng {

/// Slow at both ends, fast in the middle.
class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* inner, float rate);

protected:
    float ease(float t) const override;
};

}  // namespace eng
