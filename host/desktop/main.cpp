#include <optional>

#include "Classes/shell/GameApplication.h"
#include "engine/base/AutoreleasePool.h"
#include "host/desktop/CommandLine.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/GameStart.h"

namespace {

// A run that stops before its first frame (a usage error after the gallery counted its pages)
// has made objects that only the autorelease pool holds; they go before the caches do.
struct ReleasesTheMadeObjectsOnReturn {
    ~ReleasesTheMadeObjectsOnReturn() { eng::AutoreleasePool::shared().drain(); }
};

}  // namespace

int main(int argc, char** argv) {
    const ReleasesTheMadeObjectsOnReturn releases;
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
