#include "engine/graphics/ClippedStretch.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace eng {

namespace {

// SDL's smooth scaling works in 16.16 fixed point and weighs neighbours in 1/128ths.
constexpr int kWeightBits = 7;
constexpr int kWhole = 1 << kWeightBits;
// A strip of at most this many pixels is scaled and blended at a time.
constexpr int kStripPixels = 16384;

// Its vector code keeps the fractions of the vertical pass into the horizontal one; its plain C
// code drops them in between.
enum class Rounding { KeptBetweenPasses, DroppedBetweenPasses };

// How the target pixels along one axis step through the source, as SDL works it out: the first
// pixel centre's source position, the step, and the pixels at either end that stay on the edge.
struct Axis {
    int first = 0;
    int step = 0;
    int edgeBefore = 0;
    int edgeAfter = 0;
    int sourceCount = 0;
    int targetCount = 0;
};

Axis axisOf(int sourceCount, int targetCount) {
    Axis axis;
    axis.sourceCount = sourceCount;
    axis.targetCount = targetCount;
    axis.step = static_cast<int>((static_cast<std::uint32_t>(sourceCount) << 16) / static_cast<std::uint32_t>(targetCount));
    const std::int64_t halfStep = (static_cast<std::int64_t>(axis.step) * 0x8000 + 0x8000) >> 16;
    axis.first = static_cast<int>(halfStep) - 0x8000;
    int position = axis.first;
    for (int i = 0; i < targetCount; ++i, position += axis.step) {
        if (position < 0) {
            ++axis.edgeBefore;
        } else if (static_cast<int>(static_cast<std::uint32_t>(position) >> 16) > sourceCount - 2) {
            ++axis.edgeAfter;
        }
    }
    return axis;
}

// The two source pixels a target pixel mixes and the second one's weight (0 to kWhole).
struct Sample {
    int first = 0;
    int second = 0;
    int weight = 0;
};

Sample between(const Axis& axis, int i) {
    const int position = axis.first + i * axis.step;
    const int index = static_cast<int>(static_cast<std::uint32_t>(position) >> 16);
    return Sample{index, index + 1, static_cast<int>(static_cast<std::uint32_t>(position >> (16 - kWeightBits)) & (kWhole - 1))};
}

// Rows on an edge repeat the edge row.
Sample rowSample(const Axis& axis, int i) {
    if (i < axis.edgeBefore) return Sample{0, 0, 0};
    if (i > axis.targetCount - 1 - axis.edgeAfter) return Sample{axis.sourceCount - 1, axis.sourceCount - 1, 0};
    return between(axis, i);
}

// Columns on an edge take all of the edge column.
Sample columnSample(const Axis& axis, int j) {
    if (j < axis.edgeBefore) return Sample{0, 1, 0};
    if (j >= axis.targetCount - axis.edgeAfter) return Sample{axis.sourceCount - 2, axis.sourceCount - 1, kWhole};
    return between(axis, j);
}

const std::uint8_t* pixelOf(const SDL_Surface& surface, int x, int y) {
    return static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch +
           static_cast<std::ptrdiff_t>(x) * 4;
}

// Writes `rowCount` rows of the scaled picture from `firstRow`, the columns of `columns`, into `out`.
void scaleRows(const SDL_Surface& source, SDL_Rect from, const Axis& down, const std::vector<Sample>& columns,
               int firstRow, int rowCount, SDL_Surface& out, Rounding rounding) {
    for (int r = 0; r < rowCount; ++r) {
        const Sample row = rowSample(down, firstRow + r);
        const std::uint8_t* upper = pixelOf(source, from.x, from.y + row.first);
        const std::uint8_t* lower = pixelOf(source, from.x, from.y + row.second);
        auto* to = static_cast<std::uint8_t*>(out.pixels) + static_cast<std::ptrdiff_t>(r) * out.pitch;
        for (const Sample& column : columns) {
            const int left = column.first * 4;
            const int right = column.second * 4;
            for (int channel = 0; channel < 4; ++channel, ++to) {
                int leftMix = (kWhole - row.weight) * upper[left + channel] + row.weight * lower[left + channel];
                int rightMix = (kWhole - row.weight) * upper[right + channel] + row.weight * lower[right + channel];
                int shift = 2 * kWeightBits;
                if (rounding == Rounding::DroppedBetweenPasses) {
                    leftMix >>= kWeightBits;
                    rightMix >>= kWeightBits;
                    shift = kWeightBits;
                }
                *to = static_cast<std::uint8_t>(((kWhole - column.weight) * leftMix + column.weight * rightMix) >> shift);
            }
        }
    }
}

std::vector<Sample> columnsOf(const Axis& across, int firstColumn, int count) {
    std::vector<Sample> columns(static_cast<std::size_t>(count));
    for (int j = 0; j < count; ++j) columns[static_cast<std::size_t>(j)] = columnSample(across, firstColumn + j);
    return columns;
}

// Scales a probe picture to a few sizes, up and down, with SDL and the given rounding.
bool roundsLikeSdl(Rounding rounding) {
    struct Probe {
        int sourceWidth, sourceHeight, width, height;
    };
    static const Probe kProbes[] = {{5, 4, 13, 9}, {7, 6, 4, 3}, {3, 7, 8, 2}};
    for (const Probe& probe : kProbes) {
        SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, probe.sourceWidth, probe.sourceHeight, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Surface* bySdl = SDL_CreateRGBSurfaceWithFormat(0, probe.width, probe.height, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Surface* byUs = SDL_CreateRGBSurfaceWithFormat(0, probe.width, probe.height, 32, SDL_PIXELFORMAT_RGBA32);
        bool same = source && bySdl && byUs;
        if (same) {
            auto* bytes = static_cast<std::uint8_t*>(source->pixels);
            std::uint32_t seed = 12345;
            for (int i = 0; i < source->pitch * source->h; ++i) {
                seed = seed * 1103515245u + 12345u;
                bytes[i] = static_cast<std::uint8_t>(seed >> 16);
            }
            const SDL_Rect from{0, 0, probe.sourceWidth, probe.sourceHeight};
            const Axis across = axisOf(from.w, probe.width);
            same = SDL_SoftStretchLinear(source, &from, bySdl, nullptr) == 0;
            scaleRows(*source, from, axisOf(from.h, probe.height), columnsOf(across, 0, probe.width), 0, probe.height,
                      *byUs, rounding);
            for (int y = 0; same && y < probe.height; ++y)
                same = std::memcmp(pixelOf(*bySdl, 0, y), pixelOf(*byUs, 0, y), static_cast<std::size_t>(probe.width) * 4) == 0;
        }
        SDL_FreeSurface(source);
        SDL_FreeSurface(bySdl);
        SDL_FreeSurface(byUs);
        if (!same) return false;
    }
    return true;
}

struct Match {
    bool found = false;
    Rounding rounding = Rounding::KeptBetweenPasses;
};

const Match& sdlRounding() {
    static const Match match = [] {
        for (Rounding rounding : {Rounding::KeptBetweenPasses, Rounding::DroppedBetweenPasses})
            if (roundsLikeSdl(rounding)) return Match{true, rounding};
        return Match{};
    }();
    return match;
}

}  // namespace

bool ClippedStretch::matchesSdl() { return sdlRounding().found; }

void ClippedStretch::lay(const SDL_Surface& source, SDL_Rect from, SDL_Surface& target, SDL_Rect to, SDL_Rect clip,
                         Color4B tint, SDL_BlendMode blend) {
    SDL_Rect shown;
    if (to.w <= 0 || to.h <= 0 || !SDL_IntersectRect(&to, &clip, &shown)) return;
    const Axis down = axisOf(from.h, to.h);
    const std::vector<Sample> columns = columnsOf(axisOf(from.w, to.w), shown.x - to.x, shown.w);
    const int stripRows = std::min(shown.h, std::max(1, kStripPixels / shown.w));
    SDL_Surface* strip = SDL_CreateRGBSurfaceWithFormat(0, shown.w, stripRows, 32, SDL_PIXELFORMAT_RGBA32);
    if (!strip) return;
    SDL_SetSurfaceColorMod(strip, tint.r, tint.g, tint.b);
    SDL_SetSurfaceAlphaMod(strip, tint.a);
    SDL_SetSurfaceBlendMode(strip, blend);
    SDL_Rect targetClip;
    SDL_GetClipRect(&target, &targetClip);
    SDL_SetClipRect(&target, &clip);
    for (int done = 0; done < shown.h; done += stripRows) {
        const int rows = std::min(stripRows, shown.h - done);
        scaleRows(source, from, down, columns, shown.y - to.y + done, rows, *strip, sdlRounding().rounding);
        SDL_Rect part{0, 0, shown.w, rows};
        SDL_Rect at{shown.x, shown.y + done, shown.w, rows};
        SDL_BlitSurface(strip, &part, &target, &at);
    }
    SDL_SetClipRect(&target, &targetClip);
    SDL_FreeSurface(strip);
}

}  // namespace eng
