#include <CLI/CLI.hpp>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "Classes/GameVersion.h"
#include "Classes/bot/InputRecorder.h"
#include "Classes/bot/InputScript.h"
#include "Classes/shell/AnimationEngine.h"
#include "Classes/shell/GameApplication.h"
#include "Classes/shell/JavaServices.h"
#include "Classes/world/PhysicsDebugNode.h"
#include "engine/base/Random.h"
#include "host/desktop/DemoScene.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/DesktopServices.h"
#include "host/desktop/Gallery.h"
#include "host/desktop/RunBench.h"

namespace {

// Until the loading screen exists, the engine demo is the first scene; like the loading screen,
// building it loads the game's animation packs.
eng::Scene* createFirstScene() {
    AnimationEngine::sharedEngine()->loadAnimation(AnimationEngine::kGameAnimations);
    return DemoScene::create();
}

int g_galleryPage = 1;  // --gallery-page: scene factories take no arguments
eng::Scene* createGallery() { return Gallery::create(g_galleryPage); }

int usageError(const std::string& message) {
    std::fprintf(stderr, "vorn: %s\n", message.c_str());
    return 2;
}

// What --level, --input and --record ask of the run, checked before its first frame.
struct RunBenchLine {
    std::string level;
    std::string inputFile;
    std::string recordFile;
};

// Sets the run bench up on the host; the usage-error status when a flag's value is wrong.
std::optional<int> setUpRunBench(const RunBenchLine& line, DesktopHost& host, long seed,
                                 std::optional<LevelChoice>& level) {
    if (!line.level.empty()) {
        level = RunBench::parseLevel(line.level);
        if (!level) return usageError("--level wants C-L (such as 1-3) or gold, not '" + line.level + "'");
        if (!RunBench::levelExists(*level)) return usageError("--level " + line.level + ": the game has no such level");
    }
    if (!line.inputFile.empty()) {
        InputScript script;
        if (!script.load(line.inputFile)) return usageError("--input " + line.inputFile + ": " + script.getError());
        host.playInput(std::move(script));
    }
    if (!line.recordFile.empty()) {
        auto recorder = std::make_unique<InputRecorder>(line.recordFile, seed);
        if (!recorder->isOpen()) return usageError("--record: cannot write " + line.recordFile);
        host.recordInput(std::move(recorder));
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Vorn: defend the Vorn with a slingshot"};
    app.set_version_flag("--version", gameVersion());
    HostOptions options;
    bool demo = false;
    std::string screenshot;
    app.add_flag("--headless", options.headless, "Run without a window (software renderer)");
    app.add_flag("--no-draw", options.noDraw, "Headless, drawing only the screenshot's frame (same game, far faster)");
    long seed = 0;
    CLI::Option* seedOption = app.add_option("--seed", seed, "Seed the game's random rolls with N instead of the clock");
    app.add_option("--frames", options.frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
    app.add_option("--screenshot", screenshot, "Save frame FRAME (default: the last) as a PNG: FILE[@FRAME]");
    app.add_option("--scale", options.scale, "Window pixels per design point (default: fit the screen)")
        ->check(CLI::PositiveNumber);
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.add_flag("-v,--verbose", options.verbose, "Log what is loaded and run, not only warnings");
    app.add_flag("--demo", demo, "Let the autoplay bot play from the main menu");
    app.add_option("--data-dir", options.dataDir, "Keep saves in DIR instead of the per-user folder");
    app.add_option("--assets", options.assetsDir, "Read every asset from DIR instead of the build's folders")
        ->check(CLI::ExistingDirectory);
    bool gallery = false;
    app.add_flag("--gallery", gallery, "Show every sheet's frames, every animation, image and particle system, page by page");
    app.add_option("--gallery-page", g_galleryPage, "Open the gallery at page K (from 1; the pages are listed at start)")
        ->check(CLI::PositiveNumber);
    bool physicsDebug = false;
    app.add_flag("--physics-debug", physicsDebug, "Outline the physics bodies of a level over its map");
    RunBenchLine bench;
    app.add_option("--level", bench.level, "Open level C-L (such as 1-3), or the gold map (gold), at once")
        ->type_name("C-L|gold");
    app.add_option("--input", bench.inputFile, "Play the timed input of FILE (one event a line)")->type_name("FILE");
    app.add_option("--record", bench.recordFile, "Write the run's own input to FILE, so --input replays it")
        ->type_name("FILE");
    app.add_option("--report", options.reportFile, "At exit, write the run's outcome as JSON to FILE (- for stdout)")
        ->type_name("FILE|-");
    bool mute = false;
    CLI::Option* muteFlag =
        app.add_flag("--mute", mute, "Play without sound, remembered for later runs (--mute=false: with sound)");
    CLI11_PARSE(app, argc, argv);
    if (!screenshot.empty() && !parseScreenshotArgument(screenshot, options.screenshotFile, options.screenshotFrame)) {
        std::fprintf(stderr, "vorn: --screenshot wants FILE or FILE@FRAME (FRAME from 1), not %s\n", screenshot.c_str());
        return 2;
    }

    if (options.noDraw) options.headless = true;
    // One seed for the whole run, so that a recording replays every level it built.
    const bool seedChosen = seedOption->count() > 0;
    if (!seedChosen) seed = static_cast<long>(std::time(nullptr));
    eng::random::keepSeed(seed);
    options.seed = seed;
    PhysicsDebugNode::setSwitchedOn(physicsDebug);

    // The host points the saves and assets at their folders first: the level check reads the
    // assets, and the sound setting below is already a save.
    DesktopHost host(options);
    std::optional<LevelChoice> level;
    if (const std::optional<int> status = setUpRunBench(bench, host, seed, level)) return *status;
    if (!seedChosen && (level || !bench.inputFile.empty() || !bench.recordFile.empty()))
        std::printf("vorn: seed %ld (from the clock; --seed %ld plays the same rolls)\n", seed, seed);
    if (muteFlag->count()) DesktopServices::saveMuted(mute);
    JavaServices::install(std::make_unique<DesktopServices>());

    if (demo) std::printf("vorn: the autoplay bot is not available yet; running without it\n");
    GameApplication::SceneFactory firstScene = &createFirstScene;
    if (gallery) firstScene = &createGallery;
    if (level) {
        RunBench::enterLevel(*level, &createFirstScene);
        firstScene = &RunBench::createLevelScene;
    }
    GameApplication application(firstScene);
    return host.run(application);
}
