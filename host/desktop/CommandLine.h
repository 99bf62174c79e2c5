#pragma once
#include <optional>
#include <string>

#include "host/desktop/DesktopHost.h"

/// The exit status of a usage error.
constexpr int kUsageErrorStatus = 2;

/// Everything `vorn`'s command line asks for.
struct CommandLine {
    HostOptions host;
    bool demo = false;
    /// `--autoplay`: the bot plays the levels; `--autoplay-skill` how well (0 to 1).
    bool autoplay = false;
    double autoplaySkill = 1;
    /// The bot's run ends at its level's result also when no `--level` chose the level (the
    /// browser page's autoplay, which reaches its level through the menus).
    bool autoplayEndsAtResult = false;
    bool gallery = false;
    /// `--gallery-page` as typed (its range is the gallery's); empty when none was named.
    std::string galleryPage;
    /// `--mute` or `--mute=false`; empty when the save's setting stays.
    std::optional<bool> mute;
    /// `--lang zh|en` as typed; empty when the save's (or else the system's) language stays.
    std::string language;
    /// `--speed 1|2`: the levels' speed, stored in the save; empty when the save's setting stays.
    std::optional<int> speed;
    /// `--seed N`: the game's random rolls start from N; empty: from the clock.
    std::optional<long> seed;
    bool physicsDebug = false;
    /// `--level`, `--input` and `--record` as typed; `RunBench::setUp` checks them once the
    /// asset folders are in place (`--report` goes to `host.reportFile`).
    std::string level;
    std::string inputFile;
    std::string recordFile;
};

/// Reads argv into `out`. Empty when the game should run; otherwise the exit status: 0 after
/// `--help` or `--version` (printed to stdout), 2 for a usage error (one line on stderr).
/// A named data directory is created, and must take a file, before the game starts.
std::optional<int> parseCommandLine(int argc, const char* const* argv, CommandLine& out);

/// Prints "vorn: <message>" as one line on stderr and answers the usage-error status.
int usageError(const std::string& message);

/// The page `--gallery-page` names when it is one of the gallery's `pageCount` pages; empty
/// after a usage line on stderr otherwise.
std::optional<int> checkedGalleryPage(const std::string& text, int pageCount);
