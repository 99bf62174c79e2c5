// Whole levels of chapter 1 played by the bot in one process, as `vorn --level C-L --autoplay`
// plays them. Undrawn (what bots, tests and balance runs pay): frames per second and the multiple
// of real time. Drawn by the headless software target at 480 x 800: every frame's update and
// draw timed on the thread's own clock, and the worst frame of the run as a share of the 22.2 ms
// frame. Peak resident memory is read after every level.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "Classes/bot/AutoPlayer.h"
#include "Classes/bot/InputFeed.h"
#include "Classes/shell/GameApplication.h"
#include "Classes/shell/JavaServices.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/SoftwareRenderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/FileUtils.h"
#include "host/desktop/DesktopServices.h"
#include "host/desktop/RunBench.h"

namespace {

constexpr int kChapter = 1;
constexpr double kFrameMs = 1000.0 / 45.0;
constexpr long kSeed = 1;
// Far beyond any level's result: a run the bot cannot finish still ends.
constexpr int kMostFrames = 45 * 60 * 10;

void quiet(const std::string& /*line*/) {}

double threadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

double peakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// Services, saves and the first scene, once per process, as the game's start makes them: an
// undrawn start, as `vorn --no-draw`'s, reads only the pictures' sizes. The undrawn and the drawn
// runs thus each want a process of their own (bench/run gives them that).
void startTheGame(bool drawn) {
    static bool started = false;
    if (started) return;
    started = true;
    eng::Texture2D::setDecodeOnFirstUse(!drawn);
    SDL_Init(0);
    IMG_Init(IMG_INIT_PNG);
    const std::filesystem::path saves = std::filesystem::temp_directory_path() / "vorn-bench-level-run";
    std::filesystem::remove_all(saves);
    std::filesystem::create_directories(saves);
    eng::FileUtils::shared().setWritablePath(saves.string());
    eng::setLogSink(&quiet);
    eng::random::keepSeed(kSeed);
    JavaServices::install(std::make_unique<DesktopServices>());
    RunBench::enterLevel(LevelChoice{false, kChapter, 1});
    static GameApplication application(&RunBench::createLevelScene);
    application.run();
}

// The worst frame of every drawn run so far, for the line printed after the table.
struct WorstFrame {
    int level = 0;
    int frame = 0;
    double ms = 0;
};
WorstFrame g_worst;

struct Run {
    int frames = 0;
    double updateMs = 0;
    double drawMs = 0;
    double worstFrameMs = 0;
    int worstFrame = 0;
    double playMs = 0;  // the frames alone: the bot, the steps and the draws, not the scene's building
};

// The bot plays the level from its scene's first frame to its result popup.
Run playLevel(int level, eng::Renderer* renderer) {
    startTheGame(renderer != nullptr);
    eng::Director& director = eng::Director::shared();
    director.reset();
    director.setAnimationInterval(1.0 / 45.0);
    director.setRenderer(renderer);
    eng::RenderTexture::setPicturesUnseen(renderer == nullptr);  // as `vorn --no-draw` runs
    eng::Texture2D::setDecodeOnFirstUse(renderer == nullptr);
    RunBench::enterLevel(LevelChoice{false, kChapter, level});
    director.runWithScene(RunBench::createLevelScene());
    AutoPlayer::Options options;
    options.seed = kSeed;
    options.stopAtResult = true;
    AutoPlayer bot(options);
    InputFeed feed;
    Run run;
    const float dt = static_cast<float>(director.getAnimationInterval());
    const double playStart = threadMs();
    for (int frame = 1; frame <= kMostFrames; ++frame) {
        feed.frameStarted(frame);
        for (const InputEvent& event : bot.play(frame)) feed.deliver(event);
        // As `vorn --autoplay` ends: at the result popup, or at the all-clear picture of 1-16.
        if (bot.isDone() || RunBench::levelRunIsOver(RunBench::kSecondsAfterEndForTheBot)) break;
        if (!renderer) {
            // Only the whole undrawn run is timed: reading the thread's clock costs about what a
            // quiet undrawn frame does.
            director.step(dt);
            run.frames = frame;
            continue;
        }
        const double start = threadMs();
        director.step(dt);
        const double stepped = threadMs();
        director.drawScene();
        eng::TextureCache::shared().decodeOneWaiting();  // as the host does after a drawn frame
        const double drawn = threadMs();
        run.frames = frame;
        run.updateMs += stepped - start;
        run.drawMs += drawn - stepped;
        if (drawn - start > run.worstFrameMs) {
            run.worstFrameMs = drawn - start;
            run.worstFrame = frame;
        }
    }
    run.playMs = threadMs() - playStart;
    director.setRenderer(nullptr);
    director.reset();
    eng::AutoreleasePool::shared().drain();
    return run;
}

void undrawn(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    Run run;
    double wallSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        run = playLevel(level, nullptr);
        wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["frames"] = run.frames;
    state.counters["frames_per_s"] = run.frames / wallSeconds;
    state.counters["x_real_time"] = run.frames / 45.0 / wallSeconds;
    state.counters["play_x_real_time"] = run.frames / 45.0 / (run.playMs / 1000);
    state.counters["peak_MiB"] = peakMiB();
    state.SetLabel("1-" + std::to_string(level) + ", the level scene built and played to its result");
}

void drawn(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    eng::SoftwareRenderer renderer(480, 800);
    Run run;
    for (auto _ : state) run = playLevel(level, &renderer);
    if (run.worstFrameMs > g_worst.ms) g_worst = WorstFrame{level, run.worstFrame, run.worstFrameMs};
    state.counters["frames"] = run.frames;
    state.counters["update_pct"] = 100 * run.updateMs / run.frames / kFrameMs;
    state.counters["draw_pct"] = 100 * run.drawMs / run.frames / kFrameMs;
    state.counters["worst_frame_pct"] = 100 * run.worstFrameMs / kFrameMs;
    state.counters["worst_frame"] = run.worstFrame;
    state.counters["peak_MiB"] = peakMiB();
    state.SetLabel("1-" + std::to_string(level) + ", shares of the 22.2 ms frame, thread CPU time");
}

}  // namespace

// One run each: a bot run is the same run every time.
BENCHMARK(undrawn)->Name("bot_level_undrawn")->Arg(16)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(drawn)->Name("bot_level_drawn")->DenseRange(1, 16)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (g_worst.level > 0)
        std::printf("worst frame of the drawn runs: level 1-%d, frame %d: %.1f ms, %.0f%% of the 22.2 ms frame\n",
                    g_worst.level, g_worst.frame, g_worst.ms, 100 * g_worst.ms / kFrameMs);
    benchmark::Shutdown();
    return 0;
}
