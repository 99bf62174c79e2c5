#pragma once
#include "engine/actions/ActionEase.h"

namespace eng {

/// Goes a little past the end and settles back on it.
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* inner);

protected:
    float ease(float t) const override;
};

}  // namespace eng
