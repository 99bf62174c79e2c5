#pragma once
#include "engine/actions/ActionInstant.h"

namespace eng {

/// Mirrors the target's picture along the vertical axis (or undoes it); the target must be Flippable.
class FlipY : public ActionInstant {
public:
    static FlipY* create(bool flipped);
    bool init(bool flipped);

    void update(float t) override;

private:
    bool m_flipped = false;
};

}  // namespace eng
