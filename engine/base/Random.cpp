/*
 * Drives the process-wide lrand48 state, which next, fraction and between all advance, while
 * looks() draws from a stream of its own. A seed given to keepSeed changes nothing until the
 * following reseed.
 */
#include "engine/base/Random.h"

#include <cstdlib>
#include <ctime>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/RandomStream.h"

namespace eng::random {
namespace {

constexpr long kLooksSeed = 1;

// Being a local static, the kept seed is built on first use, whatever order other files' statics
// start in.
std::optional<long>& keptSeed() {
    static std::optional<long> kept;
    return kept;
}

}  // namespace

void seed(long value) { srand48(value); }

long next() { return lrand48(); }

double fraction() { return static_cast<double>(lrand48()) / 2147483648.0; }

int between(int low, int high) { return RandomStream::scaleBetween(fraction(), low, high); }

long reseed() {
    const std::optional<long>& kept = keptSeed();
    const long value = kept ? *kept : static_cast<long>(std::time(nullptr));
    seed(value);
    log("random: seed %ld (%s)", value, kept ? "kept" : "from the clock");
    return value;
}

void keepSeed(long value) { keptSeed() = value; }

void forgetKeptSeed() { keptSeed().reset(); }

RandomStream& looks() {
    static RandomStream stream(kLooksSeed);
    return stream;
}

}  // namespace eng::random
