#pragma once
#include "engine/actions/ActionInstant.h"

namespace eng {

/// Mirrors the target's picture along the horizontal axis (or undoes it); the target must be Flippable.
class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flipped);
    bool init(bool flipped);

    void update(float t) override;

private:
    bool m_flipped = false;
};

}  // namespace eng
