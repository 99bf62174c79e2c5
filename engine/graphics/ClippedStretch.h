#pragma once
#include <SDL_blendmode.h>
#include <SDL_rect.h>

#include "engine/base/Color.h"

struct SDL_Surface;

namespace eng {

/// A picture scaled (smoothly) onto a target it reaches past: the very bytes SDL's software
/// renderer gives for it, without the scratch picture SDL makes first. SDL scales the whole
/// picture into one as large as the scaled picture however little of it shows (a lesson's shade
/// grown ten times: 2400 × 2400 pixels, 23 MB), then blends it; this scales only the rows and
/// columns that show, a strip at a time, and blends each strip the same way.
class ClippedStretch {
public:
    /// Whether `lay` gives the bytes of the SDL in use: its smooth scaling is checked once on a
    /// probe picture (SDL's builds round in one of two ways). When not, leave such blits to SDL.
    static bool matchesSdl();
    /// The `from` block of `source` (RGBA32) scaled to `to` (it may reach past `clip`) and blended
    /// onto `target` (RGBA32) inside `clip`, with the tint as SDL's colour and alpha modulation and
    /// the blend mode. `from` at least 2 × 2 pixels, inside the source; nothing when `to` is empty.
    static void lay(const SDL_Surface& source, SDL_Rect from, SDL_Surface& target, SDL_Rect to, SDL_Rect clip,
                    Color4B tint, SDL_BlendMode blend);
};

}  // namespace eng
