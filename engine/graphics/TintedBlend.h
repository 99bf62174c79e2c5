#pragma once
#include <cstdint>

#include "engine/base/Color.h"

struct SDL_Surface;

namespace eng {

/// A picture laid pixel for pixel (no scale, no turn, no mirror) over RGBA32 pixels, tinted by a
/// colour and an opacity that are not both plain white: the very bytes SDL's software renderer
/// gives for it (its modulating blit: each factor divided by 255, rounding down), many times faster.
/// Pictures drawn untinted and at full opacity go another way in SDL and are left to it.
class TintedBlend {
public:
    /// A `width` × `height` block of `source` from its pixel (fromX, fromY) onto `target` at
    /// (toX, toY); both RGBA32, the block inside both.
    static void lay(const SDL_Surface& source, int fromX, int fromY, SDL_Surface& target, int toX, int toY, int width,
                    int height, Color4B tint);
};

}  // namespace eng
