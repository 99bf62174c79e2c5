#pragma once

namespace eng {

class RandomStream;

/// The one random source of the game's rules, over lrand48 so that a run can be replayed from
/// its seed. What only looks draws from `looks()` instead.
namespace random {

void seed(long value);
/// lrand48(): uniform in [0, 2^31).
long next();
/// Uniform in [0, 1).
double fraction();
/// Uniform integer in [low, high], both included.
int between(int low, int high);

/// Seeds the generator for a new run of play (each level does): with the kept seed when the host
/// or a test chose one, else with the clock. Logs the seed and returns it, so the run can be
/// replayed with `keepSeed`.
long reseed();
/// Every later `reseed` uses `value` instead of the clock (the host's --seed, a test fixture).
void keepSeed(long value);
/// `reseed` takes the clock again.
void forgetKeptSeed();

/// The generator of looks (particles and other effects): its own state, seeded with a fixed
/// value at start, so effects neither shift the game's rolls nor differ between two runs.
RandomStream& looks();

}  // namespace random
}  // namespace eng
