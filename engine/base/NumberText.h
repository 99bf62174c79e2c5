#pragma once
#include <string>

namespace eng {

/// The shortest text that reads back as the same number, in fixed or exponent notation,
/// whichever is shorter (fixed on a tie): "32", "12.5", "0.1", "1e+20", "1e-05". Built on
/// printf and strtod, so that it needs no floating-point std::to_chars, which some of the
/// game's compilers lack.
std::string shortestText(double value);
/// The same for a float: the fewest digits that read back as this float, not as its double.
std::string shortestText(float value);

}  // namespace eng
