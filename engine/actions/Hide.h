#pragma once
#include "engine/actions/ActionInstant.h"

namespace eng {

/// Makes the target invisible.
class Hide : public ActionInstant {
public:
    static Hide* create();
    bool init() { return true; }

    void update(float t) override;
};

}  // namespace eng
