#include "engine/graphics/SoftwareBlend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

#ifdef __SSE2__
// x / 255 rounded down, for the 16-bit products of two bytes (exact up to 255 · 255).
inline __m128i divideBy255(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// layTinted on two pixels at once, 16 bits a channel. Its two shortcuts change nothing: a pixel
// weighted by alpha 255 is itself, and alpha 0 adds nothing and keeps all that is below.
inline void layTintedPair(const std::uint8_t* from, __m128i tint, std::uint8_t* to) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i picture = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(from)), zero);
    const __m128i below = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(to)), zero);
    const __m128i tinted = divideBy255(_mm_mullo_epi16(picture, tint));
    // Each pixel's alpha in its four channels, then 255 in the alpha channel itself, which is not
    // weighted again.
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(tinted, 0xff), 0xff);
    const __m128i weights = _mm_or_si128(alpha, _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0));
    const __m128i weighted = divideBy255(_mm_mullo_epi16(tinted, weights));
    const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    const __m128i sum = _mm_add_epi16(weighted, divideBy255(_mm_mullo_epi16(rest, below)));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(to), _mm_packus_epi16(sum, zero));
}
#endif

template <bool Plain>
void layRow(const std::uint8_t* from, Color4B tint, std::uint8_t* to, int width) {
    int column = 0;
#ifdef __SSE2__
    if (!Plain) {
        const __m128i tints = _mm_set_epi16(tint.a, tint.b, tint.g, tint.r, tint.a, tint.b, tint.g, tint.r);
        for (; column + 2 <= width; column += 2, from += 8, to += 8) layTintedPair(from, tints, to);
    }
#endif
    for (; column < width; ++column, from += 4, to += 4) layPixel<Plain>(from, tint, to);
}

template <bool Plain>
void layBlock(const SDL_Surface& source, int fromX, int fromY, SDL_Surface& target, int toX, int toY, int width,
              int height, Color4B tint) {
    for (int row = 0; row < height; ++row)
        layRow<Plain>(pixel(source, fromX, fromY + row), tint, pixel(target, toX, toY + row), width);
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

constexpr float kOne = 65536;  // fixed point: 16 bits of fraction

// Where a pixel centre at `at` (fixed point) samples the block along one axis: the nearest
// pixel before it and the one after (both kept inside the block) and the weight of the second.
struct Between {
    int before;
    int after;
    std::uint32_t weight;
};

inline Between between(std::int64_t at, int first, int last) {
    const std::int64_t from = at - static_cast<std::int64_t>(kOne / 2);
    const auto before = static_cast<int>(from >> 16);
    return Between{std::clamp(before, first, last), std::clamp(before + 1, first, last),
                   static_cast<std::uint32_t>(from >> 8 & 255)};
}

inline std::int64_t fixed(float value) { return static_cast<std::int64_t>(std::llround(value * kOne)); }

// The four pixels around a sample mixed by its weights; none to mix when they are all see-through.
template <bool Plain>
inline void layMixed(const std::uint32_t* upper, const std::uint32_t* lower, const Between& across,
                     std::uint32_t down, Color4B tint, std::uint8_t* to) {
    const std::uint32_t a = upper[across.before], b = upper[across.after];
    const std::uint32_t c = lower[across.before], d = lower[across.after];
    if (((a | b | c | d) >> 24) == 0) return;
    std::uint32_t texel = across.weight == 0 ? a : mix(a, b, across.weight);
    if (down != 0) texel = mix(texel, across.weight == 0 ? c : mix(c, d, across.weight), down);
    std::uint8_t bytes[4];
    std::memcpy(bytes, &texel, 4);
    layPixel<Plain>(bytes, tint, to);
}

inline const std::uint32_t* rowOf(const SDL_Surface& source, int y) {
    return reinterpret_cast<const std::uint32_t*>(pixel(source, 0, y));
}

// Any parallelogram: each pixel's place in the picture stepped along the row.
template <bool Plain>
void layMappedRows(const SDL_Surface& source, const SDL_Rect& block, const SoftwareBlend::PixelsToPicture& map,
                   SDL_Surface& target, const SDL_Rect& area, Color4B tint) {
    const int lastX = block.x + block.w - 1;
    const int lastY = block.y + block.h - 1;
    const std::int64_t stepX = fixed(map.xx);
    const std::int64_t stepY = fixed(map.yx);
    const std::int64_t lowX = static_cast<std::int64_t>(block.x) << 16, highX = static_cast<std::int64_t>(lastX + 1) << 16;
    const std::int64_t lowY = static_cast<std::int64_t>(block.y) << 16, highY = static_cast<std::int64_t>(lastY + 1) << 16;
    for (int y = area.y; y < area.y + area.h; ++y) {
        const float centreY = static_cast<float>(y) + 0.5f;
        int first = area.x;
        int last = area.x + area.w;
        narrowColumns(map.xx, map.xy * centreY + map.x0, static_cast<float>(block.x), static_cast<float>(lastX + 1),
                      first, last);
        narrowColumns(map.yx, map.yy * centreY + map.y0, static_cast<float>(block.y), static_cast<float>(lastY + 1),
                      first, last);
        if (first >= last) continue;
        const float firstX = static_cast<float>(first) + 0.5f;
        std::int64_t u = fixed(map.xx * firstX + map.xy * centreY + map.x0);
        std::int64_t v = fixed(map.yx * firstX + map.yy * centreY + map.y0);
        std::uint8_t* to = pixel(target, first, y);
        for (int x = first; x < last; ++x, u += stepX, v += stepY, to += 4) {
            if (u < lowX || u >= highX || v < lowY || v >= highY) continue;
            const Between down = between(v, block.y, lastY);
            layMixed<Plain>(rowOf(source, down.before), rowOf(source, down.after), between(u, block.x, lastX),
                            down.weight, tint, to);
        }
    }
}

// Upright (scaled or mirrored): every row samples the same columns, worked out once.
template <bool Plain>
void layUprightRows(const SDL_Surface& source, const SDL_Rect& block, const SoftwareBlend::PixelsToPicture& map,
                    SDL_Surface& target, const SDL_Rect& area, Color4B tint) {
    const int lastX = block.x + block.w - 1;
    const int lastY = block.y + block.h - 1;
    int first = area.x;
    int last = area.x + area.w;
    narrowColumns(map.xx, map.x0, static_cast<float>(block.x), static_cast<float>(lastX + 1), first, last);
    thread_local std::vector<Between> columns;
    columns.clear();
    int firstInside = last;
    for (int x = first; x < last; ++x) {
        const std::int64_t u = fixed(map.xx * (static_cast<float>(x) + 0.5f) + map.x0);
        if (u < static_cast<std::int64_t>(block.x) << 16 || u >= static_cast<std::int64_t>(lastX + 1) << 16) {
            if (columns.empty()) continue;
            break;
        }
        if (columns.empty()) firstInside = x;
        columns.push_back(between(u, block.x, lastX));
    }
    if (columns.empty()) return;
    // Unscaled across and on whole pixels (a snapshot turned upside down): whole rows to lay.
    const bool rowsAsTheyAre = map.xx == 1 && columns.front().weight == 0 &&
                               columns.back().before - columns.front().before + 1 == static_cast<int>(columns.size());
    for (int y = area.y; y < area.y + area.h; ++y) {
        const std::int64_t v = fixed(map.yy * (static_cast<float>(y) + 0.5f) + map.y0);
        if (v < static_cast<std::int64_t>(block.y) << 16 || v >= static_cast<std::int64_t>(lastY + 1) << 16) continue;
        const Between down = between(v, block.y, lastY);
        const std::uint32_t* upper = rowOf(source, down.before);
        const std::uint32_t* lower = rowOf(source, down.after);
        std::uint8_t* to = pixel(target, firstInside, y);
        if (rowsAsTheyAre && down.weight == 0) {
            layRow<Plain>(pixel(source, columns.front().before, down.before), tint, to, static_cast<int>(columns.size()));
            continue;
        }
        for (const Between& across : columns) {
            layMixed<Plain>(upper, lower, across, down.weight, tint, to);
            to += 4;
        }
    }
}

template <bool Plain>
void layMappedPicture(const SDL_Surface& source, const SDL_Rect& block, const SoftwareBlend::PixelsToPicture& map,
                      SDL_Surface& target, const SDL_Rect& area, Color4B tint) {
    if (map.xy == 0 && map.yx == 0)
        layUprightRows<Plain>(source, block, map, target, area, tint);
    else
        layMappedRows<Plain>(source, block, map, target, area, tint);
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

void SoftwareBlend::fill(SDL_Surface& target, const SDL_Rect& area, Color4B colour, bool opaque) {
    // The colour is a white pixel tinted by it: what layTinted adds is the same for every pixel.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    std::uint8_t added[4] = {colour.r, colour.g, colour.b, colour.a};
    if (!opaque) {
        std::fill(added, added + 4, 0);
        layTinted(white, colour, added);
    }
    const std::uint32_t rest = opaque ? 0 : 255 - colour.a;
    for (int row = 0; row < area.h; ++row) {
        std::uint8_t* to = pixel(target, area.x, area.y + row);
        for (int column = 0; column < area.w; ++column, to += 4) {
            for (int channel = 0; channel < 4; ++channel)
                to[channel] = static_cast<std::uint8_t>(added[channel] + times(rest, to[channel]));
        }
    }
}

void SoftwareBlend::fillAsBlit(SDL_Surface& target, const SDL_Rect& area, Color4B colour) {
    const std::uint8_t from[4] = {colour.r, colour.g, colour.b, colour.a};
    for (int row = 0; row < area.h; ++row) {
        std::uint8_t* to = pixel(target, area.x, area.y + row);
        for (int column = 0; column < area.w; ++column, to += 4) layPlain(from, to);
    }
}

void SoftwareBlend::layMapped(const SDL_Surface& source, const SDL_Rect& block, const PixelsToPicture& toPicture,
                              SDL_Surface& target, const SDL_Rect& area, Color4B tint) {
    if (isPlainWhite(tint))
        layMappedPicture<true>(source, block, toPicture, target, area, tint);
    else
        layMappedPicture<false>(source, block, toPicture, target, area, tint);
}

}  // namespace eng
