#include "engine/graphics/SoftwareBlend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {
namespace {

inline std::uint32_t times(std::uint32_t a, std::uint32_t b) { return a * b / 255; }

inline bool isPlainWhite(Color4B tint) { return tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255; }

// SDL's blit of an untinted picture: see-through pixels leave the target, solid ones replace it,
// the rest mix with each product shifted down by 8 bits (so a mix never quite reaches either side).
inline void layPlain(const std::uint8_t* from, std::uint8_t* to) {
    const std::uint32_t alpha = from[3];
    if (alpha == 0) return;
    if (alpha == 255) {
        std::memcpy(to, from, 4);
        return;
    }
    const std::uint32_t rest = 255 - alpha;
    to[0] = static_cast<std::uint8_t>((from[0] * alpha >> 8) + (to[0] * rest >> 8));
    to[1] = static_cast<std::uint8_t>((from[1] * alpha >> 8) + (to[1] * rest >> 8));
    to[2] = static_cast<std::uint8_t>((from[2] * alpha >> 8) + (to[2] * rest >> 8));
    to[3] = static_cast<std::uint8_t>((255 * alpha >> 8) + (to[3] * rest >> 8));
}

// SDL's modulating blit: the tint multiplies the picture, the colour is weighted by its alpha and
// laid over what the rest of the alpha lets through, every product divided by 255.
inline void layTinted(const std::uint8_t* from, Color4B tint, std::uint8_t* to) {
    const std::uint32_t alpha = times(from[3], tint.a);
    if (alpha == 0) return;  // leaves the pixel as it is, as the sum below would
    std::uint32_t red = times(from[0], tint.r);
    std::uint32_t green = times(from[1], tint.g);
    std::uint32_t blue = times(from[2], tint.b);
    if (alpha < 255) {
        red = times(red, alpha);
        green = times(green, alpha);
        blue = times(blue, alpha);
    }
    const std::uint32_t rest = 255 - alpha;
    to[0] = static_cast<std::uint8_t>(red + times(rest, to[0]));
    to[1] = static_cast<std::uint8_t>(green + times(rest, to[1]));
    to[2] = static_cast<std::uint8_t>(blue + times(rest, to[2]));
    to[3] = static_cast<std::uint8_t>(alpha + times(rest, to[3]));
}

template <bool Plain>
inline void layPixel(const std::uint8_t* from, Color4B tint, std::uint8_t* to) {
    if (Plain)
        layPlain(from, to);
    else
        layTinted(from, tint, to);
}

inline const std::uint8_t* pixel(const SDL_Surface& surface, int x, int y) {
    return static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch +
           static_cast<std::ptrdiff_t>(x) * 4;
}

inline std::uint8_t* pixel(SDL_Surface& surface, int x, int y) {
    return static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch +
           static_cast<std::ptrdiff_t>(x) * 4;
}

template <bool Plain>
void layBlock(const SDL_Surface& source, int fromX, int fromY, SDL_Surface& target, int toX, int toY, int width,
              int height, Color4B tint) {
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* from = pixel(source, fromX, fromY + row);
        std::uint8_t* to = pixel(target, toX, toY + row);
        for (int column = 0; column < width; ++column, from += 4, to += 4) layPixel<Plain>(from, tint, to);
    }
}

// The columns, as pixel centres x + 0.5, where `low` <= slope · (x + 0.5) + offset < `high`,
// widened by a pixel on each side (each pixel is tested again) and kept inside [first, last).
void narrowColumns(float slope, float offset, float low, float high, int& first, int& last) {
    if (slope == 0) {
        if (offset < low || offset >= high) last = first;
        return;
    }
    float from = (low - offset) / slope;
    float to = (high - offset) / slope;
    if (slope < 0) std::swap(from, to);
    first = std::max(first, static_cast<int>(std::floor(from - 0.5f)) - 1);
    last = std::min(last, static_cast<int>(std::ceil(to - 0.5f)) + 1);
}

// Two RGBA pixels mixed, `weight` / 256 of the second: red and blue side by side in one word,
// green and alpha in another.
inline std::uint32_t mix(std::uint32_t first, std::uint32_t second, std::uint32_t weight) {
    const std::uint32_t keep = 256 - weight;
    const std::uint32_t redBlue = ((first & 0x00ff00ffu) * keep + (second & 0x00ff00ffu) * weight) >> 8;
    const std::uint32_t greenAlpha = ((first >> 8 & 0x00ff00ffu) * keep + (second >> 8 & 0x00ff00ffu) * weight) >> 8;
    return (redBlue & 0x00ff00ffu) | (greenAlpha & 0x00ff00ffu) << 8;
}

inline std::uint32_t word(const SDL_Surface& source, int x, int y) {
    std::uint32_t value;
    std::memcpy(&value, pixel(source, x, y), 4);
    return value;
}

constexpr float kOne = 65536;  // fixed point: 16 bits of fraction

template <bool Plain>
void layMappedRows(const SDL_Surface& source, const SDL_Rect& block, const SoftwareBlend::PixelsToPicture& map,
                   SDL_Surface& target, const SDL_Rect& area, Color4B tint) {
    const auto left = static_cast<float>(block.x);
    const auto top = static_cast<float>(block.y);
    const auto right = static_cast<float>(block.x + block.w);
    const auto bottom = static_cast<float>(block.y + block.h);
    const int lastX = block.x + block.w - 1;
    const int lastY = block.y + block.h - 1;
    // Inside the block in fixed point, and where the four nearest pixels start (half a pixel back).
    const auto stepX = static_cast<std::int64_t>(std::lround(map.xx * kOne));
    const auto stepY = static_cast<std::int64_t>(std::lround(map.yx * kOne));
    const auto lowX = static_cast<std::int64_t>(block.x) << 16, highX = static_cast<std::int64_t>(block.x + block.w) << 16;
    const auto lowY = static_cast<std::int64_t>(block.y) << 16, highY = static_cast<std::int64_t>(block.y + block.h) << 16;
    for (int y = area.y; y < area.y + area.h; ++y) {
        const float centreY = static_cast<float>(y) + 0.5f;
        int first = area.x;
        int last = area.x + area.w;
        narrowColumns(map.xx, map.xy * centreY + map.x0, left, right, first, last);
        narrowColumns(map.yx, map.yy * centreY + map.y0, top, bottom, first, last);
        if (first >= last) continue;
        const float firstX = static_cast<float>(first) + 0.5f;
        auto u = static_cast<std::int64_t>(std::llround((map.xx * firstX + map.xy * centreY + map.x0) * kOne));
        auto v = static_cast<std::int64_t>(std::llround((map.yx * firstX + map.yy * centreY + map.y0) * kOne));
        std::uint8_t* to = pixel(target, first, y);
        for (int x = first; x < last; ++x, u += stepX, v += stepY, to += 4) {
            if (u < lowX || u >= highX || v < lowY || v >= highY) continue;
            const std::int64_t fromX = u - kOne / 2, fromY = v - kOne / 2;
            const auto x0 = static_cast<int>(fromX >> 16), y0 = static_cast<int>(fromY >> 16);
            const auto across = static_cast<std::uint32_t>(fromX >> 8 & 255);
            const auto down = static_cast<std::uint32_t>(fromY >> 8 & 255);
            const int xa = std::max(x0, block.x), xb = std::min(x0 + 1, lastX);
            const int ya = std::max(y0, block.y), yb = std::min(y0 + 1, lastY);
            const std::uint32_t upper = mix(word(source, xa, ya), word(source, xb, ya), across);
            const std::uint32_t lower = mix(word(source, xa, yb), word(source, xb, yb), across);
            const std::uint32_t texel = mix(upper, lower, down);
            std::uint8_t bytes[4];
            std::memcpy(bytes, &texel, 4);
            layPixel<Plain>(bytes, tint, to);
        }
    }
}

}  // namespace

void SoftwareBlend::lay(const SDL_Surface& source, int fromX, int fromY, SDL_Surface& target, int toX, int toY,
                        int width, int height, Color4B tint) {
    if (isPlainWhite(tint))
        layBlock<true>(source, fromX, fromY, target, toX, toY, width, height, tint);
    else
        layBlock<false>(source, fromX, fromY, target, toX, toY, width, height, tint);
}

void SoftwareBlend::copy(const SDL_Surface& source, int fromX, int fromY, SDL_Surface& target, int toX, int toY,
                         int width, int height) {
    for (int row = 0; row < height; ++row)
        std::memcpy(pixel(target, toX, toY + row), pixel(source, fromX, fromY + row), static_cast<std::size_t>(width) * 4);
}

void SoftwareBlend::layMapped(const SDL_Surface& source, const SDL_Rect& block, const PixelsToPicture& toPicture,
                              SDL_Surface& target, const SDL_Rect& area, Color4B tint) {
    if (isPlainWhite(tint))
        layMappedRows<true>(source, block, toPicture, target, area, tint);
    else
        layMappedRows<false>(source, block, toPicture, target, area, tint);
}

}  // namespace eng
