#pragma once
#include <cstdint>

#include "engine/base/Color.h"

struct SDL_Rect;
struct SDL_Surface;

namespace eng {

/// The software target's own ways of laying a picture over RGBA32 pixels, many times faster than
/// SDL's software renderer for the pictures a frame is made of. Laid pixel for pixel (no scale, no
/// turn, no mirror) they give the very bytes SDL gives: its modulating blit for a tint or an
/// opacity (each factor divided by 255, rounding down), its plain blit when drawn untinted (each
/// product shifted down by 8 bits, the see-through and the solid pixels taken apart), its copy for
/// opaque pictures. Scaled, mirrored and turned pictures are sampled between their four nearest
/// pixels and blended the same way. A colour alone fills as SDL's blended fill does.
class SoftwareBlend {
public:
    /// Where a target pixel's centre falls in the picture, in its pixels: x' = xx·x + xy·y + x0,
    /// y' = yx·x + yy·y + y0.
    struct PixelsToPicture {
        float xx, xy, x0;
        float yx, yy, y0;
    };

    /// A `width` × `height` block of `source` from its pixel (fromX, fromY) onto `target` at
    /// (toX, toY), tinted by `tint` (plain white: untinted); both RGBA32, the block inside both.
    static void lay(const SDL_Surface& source, int fromX, int fromY, SDL_Surface& target, int toX, int toY, int width,
                    int height, Color4B tint);
    /// The same block copied over what is there, alpha and all (opaque pictures drawn untinted).
    static void copy(const SDL_Surface& source, int fromX, int fromY, SDL_Surface& target, int toX, int toY, int width,
                     int height);
    /// Lays `colour` over `area` (inside `target`) as SDL's blended fill does (the colour weighted by
    /// its alpha, each product divided by 255), or writes it there when `opaque`.
    static void fill(SDL_Surface& target, const SDL_Rect& area, Color4B colour, bool opaque);
    /// Lays `colour` over `area` (inside `target`) as SDL's blit of an untinted picture of that one
    /// colour does: how SDL blends a filled triangle.
    static void fillAsBlit(SDL_Surface& target, const SDL_Rect& area, Color4B colour);
    /// Every pixel of `area` (inside `target`) whose centre `toPicture` puts inside `block` of
    /// `source` gets the picture there, sampled between its four nearest pixels of the block and
    /// laid over as `lay` does.
    static void layMapped(const SDL_Surface& source, const SDL_Rect& block, const PixelsToPicture& toPicture,
                          SDL_Surface& target, const SDL_Rect& area, Color4B tint);
};

}  // namespace eng
