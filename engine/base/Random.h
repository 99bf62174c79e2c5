#pragma once

namespace eng {

/// The one random source of the program, over lrand48 so that tests can seed it.
namespace random {

void seed(long value);
/// lrand48(): uniform in [0, 2^31).
long next();
/// Uniform in [0, 1).
double fraction();
/// Uniform integer in [low, high], both included.
int between(int low, int high);

}  // namespace random
}  // namespace eng
