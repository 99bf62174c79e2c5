#pragma once
#include <string>

namespace eng {
class Scene;
}

/// What a run came to, as the `--report` JSON object: the running screen, the level and how it
/// stands. End-to-end tests and balance runs read it; a seeded run's report is the same whether
/// or not its frames were drawn.
struct RunReport {
    /// Class name of the screen the running scene shows ("GameWorldScene" in a level).
    std::string scene;
    /// "C-L", "gold", or empty when no level was built.
    std::string level;
    /// "won", "lost" or "playing".
    std::string result = "playing";
    int stars = 0;
    int vornLife = 0;
    /// The wave the HUD shows and the number of waves of the level.
    int wave = 0;
    int waves = 0;
    int kills = 0;
    int shots = 0;
    /// Fireballs stones shot down, and those that reached the Vorn (a life each).
    int fireballsShot = 0;
    int fireballHits = 0;
    /// Net gold the level paid out (negative when it cost more than it paid).
    int goldEarned = 0;
    /// The player's gold after the run.
    int wallet = 0;
    int frames = 0;
    long seed = 0;
    int missingAssets = 0;

    /// The report of the game as it stands: the running scene, the level scene if one lives
    /// (under a popup too) and the wallet. `frames` and `seed` are the host's.
    static RunReport ofRunningGame(int frames, long seed);
    /// The class name of the game's screen that `scene` shows: the first node of the game's own
    /// (outside the engine) in the scene's tree, breadth first, or the scene's own class.
    static std::string screenName(eng::Scene* scene);

    /// One JSON object on one line, fields in the order above.
    std::string toJson() const;
    /// Writes `toJson` and a newline to `path`, or to standard output for "-". False when the
    /// file cannot be written.
    bool writeTo(const std::string& path) const;
};
