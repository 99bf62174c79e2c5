#include "engine/graphics/PngWriter.h"

#include <SDL.h>
#include <SDL_image.h>

namespace eng {

bool writePng(SDL_Surface* surface, const std::string& path) {
    if (!surface) return false;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "wb");
    if (!file) return false;
    // Closed here rather than by the encoder, which does not say whether the close failed.
    const bool encoded = IMG_SavePNG_RW(surface, file, 0) == 0;
    const bool closed = SDL_RWclose(file) == 0;
    return encoded && closed;
}

}  // namespace eng
