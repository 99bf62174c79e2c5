#pragma once
#include <optional>
#include <string>

class DesktopHost;
struct CommandLine;

namespace eng {
class Scene;
}

/// The level a run opens at once (`vorn --level C-L` or `--level gold`).
struct LevelChoice {
    bool gold = false;
    int chapter = 0;
    int level = 0;
};

/// The run bench's side of the host: which level a run opens and how it gets there.
class RunBench {
public:
    /// Checks `--level`, `--input` and `--record` of `line` and hands the script and the
    /// recorder (which writes `seed` first) to `host`; `level` gets the level to open. Empty when
    /// the run may start, else the usage-error status after its one line. Needs the asset folders.
    static std::optional<int> setUp(const CommandLine& line, long seed, DesktopHost& host,
                                    std::optional<LevelChoice>& level);
    /// "C-L" (whole numbers) or "gold"; empty for anything else.
    static std::optional<LevelChoice> parseLevel(const std::string& text);
    /// Whether the game has the level: a level number from 1 to 16 whose map is among the assets.
    /// Needs the asset folders in place; writes nothing.
    static bool levelExists(const LevelChoice& choice);
    /// Sets the game up as the map screen would before the level scene opens: the profile's
    /// chapter and level (a gold run keeps a stored level, else takes 1-1), gold mode for the
    /// gold map.
    static void enterLevel(const LevelChoice& choice);
    /// The first scene of a `--level` run: what the cover loader loads, then the level scene.
    static eng::Scene* createLevelScene();
    /// Called once a frame: whether the level of a `--level` run ended (won, lost or out of
    /// time) `secondsAfterEnd` of frames ago, so that the run stops by itself; the chapter's
    /// last level, which shows no result popup, as soon as its all-clear picture is up. Always
    /// false when no level was entered.
    static bool levelRunIsOver(double secondsAfterEnd = kSecondsAfterEnd);
    /// Long enough for the win popup (5 s after the win) to show all its stars and buttons.
    static constexpr double kSecondsAfterEnd = 8.0;
    /// When the bot plays the level to its result popup it ends the run there; this later end
    /// leaves it time for a card game first and still ends a level whose result never shows.
    static constexpr double kSecondsAfterEndForTheBot = 40.0;
};
