#pragma once
#include "engine/actions/EaseRateAction.h"

namespace eng {

/// Starts fast and slows down: progress^(1/rate).
class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* inner, float rate);

protected:
    float ease(float t) const override;
};

}  // namespace eng
