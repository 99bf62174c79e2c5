#pragma once
#include "engine/actions/BezierBy.h"

namespace eng {

/// Moves the target along a cubic curve given in parent space, ending exactly at its end point.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float seconds, const BezierConfig& config);

    void update(float t) override;

protected:
    BezierConfig offsets() const override;
};

}  // namespace eng
