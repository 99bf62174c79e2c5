/*
 * Runs nrand48 on a state held in the object, so draws here leave lrand48 and other streams alone.
 */
#include "engine/base/RandomStream.h"

#include <cstdlib>

namespace eng {
namespace {

constexpr double kRange = 2147483648.0;  // nrand48 gives [0, 2^31)
constexpr unsigned short kSeedLowBits = 0x330E;  // what srand48 puts below the seed

}  // namespace

void RandomStream::seed(long value) {
    m_state[0] = kSeedLowBits;
    m_state[1] = static_cast<unsigned short>(value & 0xFFFF);
    m_state[2] = static_cast<unsigned short>((value >> 16) & 0xFFFF);
}

long RandomStream::next() { return nrand48(m_state); }

double RandomStream::fraction() { return static_cast<double>(next()) / kRange; }

int RandomStream::between(int low, int high) { return scaleBetween(fraction(), low, high); }

int RandomStream::scaleBetween(double fraction, int low, int high) {
    if (high <= low) return low;
    // The + 1 makes `high` reachable: for 1 to 6, a fraction of 0.99 gives 5.94, cut to 5, hence
    // 6.
    return low + static_cast<int>(fraction * (high - low + 1));
}

}  // namespace eng
