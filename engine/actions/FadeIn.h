#pragma once
#include "engine/actions/FadeTo.h"

namespace eng {

/// Fades the target from transparent to fully opaque.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float seconds);

protected:
    std::uint8_t startOpacity(std::uint8_t) const override { return 0; }
};

}  // namespace eng
