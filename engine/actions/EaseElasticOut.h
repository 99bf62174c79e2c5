#pragma once
#include "engine/actions/ActionEase.h"

namespace eng {

/// Springs past the end and rings out around it; `period` is the length of one swing as a
/// fraction of the duration.
class EaseElasticOut : public ActionEase {
public:
    static EaseElasticOut* create(ActionInterval* inner, float period = 0.3f);
    bool init(ActionInterval* inner, float period);

protected:
    float ease(float t) const override;

private:
    float m_period = 0.3f;
};

}  // namespace eng
