#pragma once
#include "engine/actions/FiniteTimeAction.h"

namespace eng {

/// An action that takes no time: its one step applies it, and it is done at once.
class ActionInstant : public FiniteTimeAction {
public:
    void step(float dt) override;
    bool isDone() const override { return true; }
};

}  // namespace eng
