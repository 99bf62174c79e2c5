#pragma once
#include "engine/actions/ActionEase.h"

namespace eng {

/// Very fast start that decays exponentially towards the end.
class EaseExponentialOut : public ActionEase {
public:
    static EaseExponentialOut* create(ActionInterval* inner);

protected:
    float ease(float t) const override;
};

}  // namespace eng
