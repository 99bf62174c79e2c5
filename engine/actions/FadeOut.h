#pragma once
#include "engine/actions/FadeTo.h"

namespace eng {

/// Fades the target from fully opaque to transparent.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float seconds);

protected:
    std::uint8_t startOpacity(std::uint8_t) const override { return 255; }
};

}  // namespace eng
