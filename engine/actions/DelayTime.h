#pragma once
#include "engine/actions/ActionInterval.h"

namespace eng {

/// Waits; used to space the steps of a sequence.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float seconds);
    bool init(float seconds) { return initWithDuration(seconds); }

    void update(float) override {}
};

}  // namespace eng
