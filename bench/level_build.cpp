// Time to build a level world: the level scene builds it in one frame behind its loading layer,
// so the largest chapter-1 map must build within one 22 ms frame. The sprite sheets and
// animation packs are loaded once beforehand, as the game's loading screen does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "Classes/data/LevelManager.h"
#include "Classes/shell/AnimationEngine.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/ProfileKeys.h"
#include "Classes/world/GameWorldLayer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace {

constexpr int kChapter = 1;
constexpr int kLevels = 16;

void quiet(const std::string& /*line*/) {}

// The chapter-1 level whose map file is the largest; empty path when none is shipped.
Level_Info largestChapterOneLevel() {
    const LevelManager& levels = *GameDirector::sharedDirector()->getLevelManager();
    Level_Info largest;
    std::uintmax_t largestSize = 0;
    for (int level = 1; level <= kLevels; ++level) {
        const Level_Info info = levels.getLevelInfoById(kChapter, level);
        const std::string path = eng::FileUtils::shared().fullPathForFilename(info.mapPath);
        if (path.empty()) continue;
        const std::uintmax_t size = std::filesystem::file_size(path);
        if (size > largestSize) {
            largestSize = size;
            largest = info;
        }
    }
    return largest;
}

void buildLargestLevel(benchmark::State& state) {
    const std::filesystem::path saves = std::filesystem::temp_directory_path() / "vorn-bench-level-build";
    std::filesystem::create_directories(saves);
    eng::FileUtils::shared().setWritablePath(saves.string());
    eng::setLogSink(&quiet);
    AnimationEngine::sharedEngine()->loadGameAnimation();
    const Level_Info level = largestChapterOneLevel();
    if (level.mapPath.empty()) {
        state.SkipWithError("no chapter-1 map is shipped");
        return;
    }
    // As the chapter map leaves it, so the world reads that level's wave script too.
    GameProfileConfig& profile = *GameDirector::sharedDirector()->getProfileConfig();
    profile.setIntByTag(ProfileKeys::kSceneNumber.name, level.chapterIdx);
    profile.setIntByTag(ProfileKeys::kGameNumber.name, level.levelIdx);
    state.SetLabel(level.mapPath);
    for (auto _ : state) {
        GameWorldLayer* world = GameWorldLayer::createWithGame(nullptr, level);
        benchmark::DoNotOptimize(world);
        eng::AutoreleasePool::shared().drain();
    }
    eng::setLogSink(nullptr);
}

}  // namespace

BENCHMARK(buildLargestLevel)->Name("level_build_largest_chapter1_map")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
