#include "engine/base/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace eng {

namespace {

std::string printed(const char* format, int precision, double value) {
    char text[400];  // a fixed double of 1e308 has 309 digits
    std::snprintf(text, sizeof text, format, precision, value);
    return text;
}

/// `value` with `digits` significant digits, in the shorter of fixed and exponent notation.
std::string shorterNotation(double value, int digits) {
    const std::string exponentForm = printed("%.*e", digits - 1, value);
    const int exponent = std::atoi(exponentForm.c_str() + exponentForm.find('e') + 1);
    const int decimals = digits - 1 - exponent;
    const std::string fixedForm = printed("%.*f", decimals > 0 ? decimals : 0, value);
    return fixedForm.size() <= exponentForm.size() ? fixedForm : exponentForm;
}

/// The fewest significant digits whose nearest decimal reads back as `value` through `readBack`.
template <typename Number, typename ReadBack>
std::string shortest(Number value, int mostDigits, ReadBack readBack) {
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    for (int digits = 1; digits < mostDigits; ++digits) {
        const std::string text = printed("%.*e", digits - 1, static_cast<double>(value));
        if (readBack(text.c_str()) == value) return shorterNotation(static_cast<double>(value), digits);
    }
    return shorterNotation(static_cast<double>(value), mostDigits);
}

}  // namespace

std::string shortestText(double value) {
    return shortest(value, 17, [](const char* text) { return std::strtod(text, nullptr); });
}

std::string shortestText(float value) {
    return shortest(value, 9, [](const char* text) { return std::strtof(text, nullptr); });
}

}  // namespace eng
