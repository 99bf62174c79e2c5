#pragma once
#include "engine/actions/EaseRateAction.h"

namespace eng {

/// Starts slowly and speeds up: progress^rate.
class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* inner, float rate);

protected:
    float ease(float t) const override;
};

}  // namespace eng
