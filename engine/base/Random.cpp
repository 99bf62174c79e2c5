#include "engine/base/Random.h"

#include <cstdlib>

namespace eng::random {

void seed(long value) { srand48(value); }

long next() { return lrand48(); }

double fraction() { return static_cast<double>(lrand48()) / 2147483648.0; }

int between(int low, int high) {
    if (high <= low) return low;
    return low + static_cast<int>(fraction() * (high - low + 1));
}

}  // namespace eng::random
