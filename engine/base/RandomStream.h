#pragma once

namespace eng {

/// A random source with a state of its own: the 48-bit generator behind lrand48, kept apart from
/// the game's. What only looks (particles, sparkles) draws from one, so that an effect shown or
/// skipped never shifts the rolls the game's rules make.
class RandomStream {
public:
    explicit RandomStream(long seed) { this->seed(seed); }

    /// Starts the same sequence srand48(value) would start.
    void seed(long value);
    /// Uniform in [0, 2^31).
    long next();
    /// Uniform in [0, 1).
    double fraction();
    /// Uniform integer in [low, high], both included; `low` when high <= low.
    int between(int low, int high);

    /// `fraction` in [0, 1) scaled to a whole number in [low, high]; `low` when high <= low.
    static int scaleBetween(double fraction, int low, int high);

private:
    unsigned short m_state[3] = {};
};

}  // namespace eng
