#pragma once
#include <cstdint>

namespace eng {

/// 8-bit RGB, as nodes carry their tint.
struct Color3B {
    std::uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(Color3B o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(Color3B o) const { return !(*this == o); }

    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
};

/// 8-bit RGBA.
struct Color4B {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(Color4B o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(Color4B o) const { return !(*this == o); }
};

/// Float RGBA in [0, 1], for particle colours and blending maths.
struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
};

}  // namespace eng
