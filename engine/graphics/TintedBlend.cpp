/*
 * Blends a tinted block of one RGBA32 surface over another in integer arithmetic. Each source
 * channel is scaled by the tint, the colours are then scaled by the resulting alpha, and the
 * target's old value is added at the weight that remains. Nothing is clipped here.
 */
#include "engine/graphics/TintedBlend.h"

#include <SDL.h>

namespace eng {
namespace {

inline std::uint32_t times(std::uint32_t a, std::uint32_t b) { return a * b / 255; }

}  // namespace

void TintedBlend::lay(const SDL_Surface& source, int fromX, int fromY, SDL_Surface& target, int toX, int toY, int width,
                      int height, Color4B tint) {
    for (int row = 0; row < height; ++row) {
        const auto* from = static_cast<const std::uint8_t*>(source.pixels) +
                           static_cast<std::ptrdiff_t>(fromY + row) * source.pitch + static_cast<std::ptrdiff_t>(fromX) * 4;
        auto* to = static_cast<std::uint8_t*>(target.pixels) + static_cast<std::ptrdiff_t>(toY + row) * target.pitch +
                   static_cast<std::ptrdiff_t>(toX) * 4;
        for (int column = 0; column < width; ++column, from += 4, to += 4) {
            std::uint32_t alpha = times(from[3], tint.a);
            if (alpha == 0) continue;  // leaves the pixel as it is, as the sum below would
            std::uint32_t red = times(from[0], tint.r);
            std::uint32_t green = times(from[1], tint.g);
            std::uint32_t blue = times(from[2], tint.b);
            if (alpha < 255) {
                red = times(red, alpha);
                green = times(green, alpha);
                blue = times(blue, alpha);
            }
            // No sum can pass 255: a scaled colour is at most alpha and the target's share at most
            // rest. Red 200 at alpha 128 over red 100 gives 100 + 49 = 149, each product rounded
            // down.
            const std::uint32_t rest = 255 - alpha;
            to[0] = static_cast<std::uint8_t>(red + times(rest, to[0]));
            to[1] = static_cast<std::uint8_t>(green + times(rest, to[1]));
            to[2] = static_cast<std::uint8_t>(blue + times(rest, to[2]));
            to[3] = static_cast<std::uint8_t>(alpha + times(rest, to[3]));
        }
    }
}

}  // namespace eng
