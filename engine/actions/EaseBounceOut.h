#pragma once
#include "engine/actions/ActionEase.h"

namespace eng {

/// Arrives like a dropped ball: overshoots nothing, bounces three times on the end.
class EaseBounceOut : public ActionEase {
public:
    static EaseBounceOut* create(ActionInterval* inner);

protected:
    float ease(float t) const override;
};

}  // namespace eng
