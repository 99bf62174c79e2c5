#pragma once
#include "engine/actions/ActionInstant.h"

namespace eng {

/// Makes the target visible.
class Show : public ActionInstant {
public:
    static Show* create();
    bool init() { return true; }

    void update(float t) override;
};

}  // namespace eng
