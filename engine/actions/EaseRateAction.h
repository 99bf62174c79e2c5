#pragma once
#include "engine/actions/ActionEase.h"

namespace eng {

/// An ease whose curve is a power of the progress; `rate` is the exponent.
class EaseRateAction : public ActionEase {
public:
    bool init(ActionInterval* inner, float rate);
    float getRate() const { return m_rate; }

private:
    float m_rate = 1;
};

}  // namespace eng
