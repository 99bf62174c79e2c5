#pragma once
#include "engine/actions/ActionInstant.h"
#include "engine/base/Geometry.h"

namespace eng {

/// Puts the target at a point of its parent's space.
class Place : public ActionInstant {
public:
    static Place* create(Point position);
    bool init(Point position);

    void update(float t) override;

private:
    Point m_position;
};

}  // namespace eng
