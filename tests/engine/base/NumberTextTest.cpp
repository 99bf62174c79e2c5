/*
 * Compares the engine's shortest number text with what std::to_chars writes, for doubles and
 * floats separately, and fixes the text of non-finite values. It needs a standard library with
 * floating-point to_chars.
 */
#include "engine/base/NumberText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Where the native library has floating-point to_chars, the text must be the same as its own.
template <typename Number>
std::string reference(Number value) {
    char text[400];
    const auto result = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminating zero, so the string is cut at the end pointer it returns.
    return std::string(text, result.ptr);
}

// Covers signed zero, both ends of the double range, the smallest subnormal, and values near a
// change between plain and exponent notation.
const double kDoubles[] = {0.0,     -0.0,    1.0,     32.0,   12.5,    0.1,     -0.3,       1.0 / 3.0, 100000.0,
                           123456.0, 1e20,   1e21,    1e-4,   1.5e-4,  0.001,   1e-5,       2.5e-7,    5e-324,
                           1e308,   std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                           9007199254740993.0, 0.30000000000000004, 1234567.125, -987.654321};

TEST(NumberText, DoublesReadTheSameAsTheLibrarysShortestForm) {
    for (double value : kDoubles) {
        EXPECT_EQ(eng::shortestText(value), reference(value)) << value;
    }
}

TEST(NumberText, FloatsTakeTheFewestDigitsOfTheFloatNotOfItsDouble) {
    const float floats[] = {0.1f, 12.5f, 32.0f, 1e-5f, 3.4028235e38f, 1e-45f, 16777217.0f, 0.333333343f, -2.75f, 1e7f};
    for (float value : floats) {
        EXPECT_EQ(eng::shortestText(value), reference(value)) << value;
    }
    // Widened to double first, 0.1f would read 0.10000000149011612.
    EXPECT_EQ(eng::shortestText(0.1f), "0.1");
}

TEST(NumberText, ValuesThatAreNotFiniteNameThemselves) {
    EXPECT_EQ(eng::shortestText(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(eng::shortestText(-std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_EQ(eng::shortestText(std::nan("")), "nan");
}

}  // namespace
