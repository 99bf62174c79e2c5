#pragma once
#include "engine/core/Action.h"

namespace eng {

/// An action with a known length in seconds (0 for instant ones).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }

protected:
    void setDuration(float seconds) { m_duration = seconds > 0 ? seconds : 0; }

private:
    float m_duration = 0;
};

}  // namespace eng
