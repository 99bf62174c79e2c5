#include <optional>

#include "Classes/shell/GameApplication.h"
#include "host/desktop/CommandLine.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/GameStart.h"

int main(int argc, char** argv) {
    CommandLine line;
    if (const std::optional<int> status = parseCommandLine(argc, argv, line)) return *status;
    const long seed = GameStart::seedRun(line);
    // The host points the saves and assets at their folders first: the gallery's pages and the
    // levels come from the assets, and the sound, language and speed settings are already saves.
    DesktopHost host(line.host);
    GameApplication::SceneFactory firstScene = nullptr;
    if (const std::optional<int> status = GameStart::prepare(line, seed, host, firstScene)) return *status;
    GameApplication application(firstScene);
    return host.run(application);
}
