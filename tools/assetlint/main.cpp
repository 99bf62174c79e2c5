// vorn-lint: loads every asset the manifest names through the engine and the game's own loaders,
// and prints what is missing or broken, one line each, then a summary. Exit status 1 when
// anything is, 0 when the asset tree is whole.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "tools/assetlint/AssetChecks.h"
#include "tools/assetlint/LintReport.h"
#include "tools/assetlint/Manifest.h"

namespace {

// The engine explains each miss in its own log; the report says it once, so its lines stay
// quiet unless asked for.
void dropLogLine(const std::string&) {}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"vorn-lint: check that every asset the game asks for is there and loads"};
    std::string manifestPath = VORN_ASSET_MANIFEST;
    std::vector<std::string> assetFolders;
    bool verbose = false;
    app.add_option("--manifest", manifestPath, "The list of asset names to check")->capture_default_str();
    app.add_option("--assets", assetFolders,
                   "Search these folders instead of the build's generated assets and assets/ (repeatable; "
                   "earlier folders win)");
    app.add_flag("--verbose,-v", verbose, "Show the engine's log lines and each check as it runs");
    CLI11_PARSE(app, argc, argv);

    Manifest manifest;
    std::string error;
    if (!manifest.read(manifestPath, error)) {
        std::fprintf(stderr, "vorn-lint: %s\n", error.c_str());
        return 2;
    }
    if (!assetFolders.empty()) eng::FileUtils::shared().setSearchPaths(assetFolders);
    if (!verbose) eng::setLogSink(dropLogLine);
    // Sounds are decoded through the mixer to see that they play; the checker makes no sound and
    // needs no sound card, so the mixer gets SDL's silent driver.
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    LintReport report;
    LintContext context{manifest, report, {}};
    for (const AssetCheck& check : assetChecks()) {
        if (verbose) std::fprintf(stderr, "vorn-lint: checking that %s\n", check.title);
        check.run(context);
        eng::AutoreleasePool::shared().drain();
    }
    report.print(stdout, manifest.entries().size());
    return report.empty() ? 0 : 1;
}
