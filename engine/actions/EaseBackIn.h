#pragma once
#include "engine/actions/ActionEase.h"

namespace eng {

/// Draws back a little before going: dips below the start, then goes to the end.
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* inner);

protected:
    float ease(float t) const override;
};

}  // namespace eng
