#pragma once
#include <functional>
#include <string>

class GameWorldLayer;

namespace vorn::fuzz {

/// A level of the game for the fuzzers, built as the level scene builds it. The first use makes
/// the game's services once (director, profile, animations, the real art cached for every later
/// input) and searches the process's folder first, so that an input written there under an
/// asset's name is what the level reads.
class FuzzLevel {
public:
    /// What a target does to a world once it is built and running, before its frames play.
    using Built = std::function<void(GameWorldLayer&)>;

    /// Builds the world of chapter 1 level `level` from `mapPath` in a running scene, hands it
    /// to `built`, lets it play `frames` frames and draws it once; then drops the scene and
    /// everything it made. Returns whether the world was built.
    static bool play(const std::string& mapPath, int level, int frames, const Built& built);
    /// Makes the game's services and the search order, once; `play` calls it.
    static void setUp();
    /// Ends the running scene and releases what it made, so the next input starts afresh.
    static void tearDown();
};

}  // namespace vorn::fuzz
