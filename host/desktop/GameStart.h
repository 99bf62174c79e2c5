#pragma once
#include <optional>

#include "Classes/shell/GameApplication.h"

class DesktopHost;
struct CommandLine;

/// What a run's choices (`vorn`'s command line, the browser page's address) make of the game
/// before its first frame, shared by the desktop's and the browser's main.
class GameStart {
public:
    /// Seeds the run with `line.seed`, else the clock, and keeps the seed in `line.host` for the
    /// report. Call before the host is made.
    static long seedRun(CommandLine& line);
    /// Hands `host` its input script, recorder and bot, installs the services and the sound,
    /// language and speed choices, and answers the first scene (the loading screen, the gallery or the `--level`
    /// run); or the usage-error status after its one line. Needs the host's asset folders.
    static std::optional<int> prepare(const CommandLine& line, long seed, DesktopHost& host,
                                      GameApplication::SceneFactory& firstScene);
};
