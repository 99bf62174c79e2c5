// Time to build a level world: the level scene builds it in one frame behind its loading layer,
// so the largest chapter-1 map must build within one 22 ms frame. The sprite sheets and
// animation packs are loaded once beforehand, as the game's loading screen does. Beside it:
// building plus the first frame stepped and drawn, and the floor, reading the same files' bytes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Classes/data/LevelManager.h"
#include "Classes/shell/AnimationEngine.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/ProfileKeys.h"
#include "Classes/world/GameWorldLayer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/graphics/SoftwareRenderer.h"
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

// As the chapter map leaves it: the level's chapter and number in the profile, so the world
// reads that level's wave script too; the sheets loaded, as the game's loading screen does.
Level_Info prepareLargestLevel(benchmark::State& state) {
    const std::filesystem::path saves = std::filesystem::temp_directory_path() / "vorn-bench-level-build";
    std::filesystem::create_directories(saves);
    eng::FileUtils::shared().setWritablePath(saves.string());
    eng::setLogSink(&quiet);
    AnimationEngine::sharedEngine()->loadGameAnimation();
    const Level_Info level = largestChapterOneLevel();
    if (level.mapPath.empty()) {
        state.SkipWithError("no chapter-1 map is shipped");
        return level;
    }
    GameProfileConfig& profile = *GameDirector::sharedDirector()->getProfileConfig();
    profile.setIntByTag(ProfileKeys::kSceneNumber.name, level.chapterIdx);
    profile.setIntByTag(ProfileKeys::kGameNumber.name, level.levelIdx);
    state.SetLabel(level.mapPath);
    return level;
}

void buildLargestLevel(benchmark::State& state) {
    const Level_Info level = prepareLargestLevel(state);
    if (level.mapPath.empty()) return;
    for (auto _ : state) {
        GameWorldLayer* world = GameWorldLayer::createWithGame(nullptr, level);
        benchmark::DoNotOptimize(world);
        eng::AutoreleasePool::shared().drain();
    }
    eng::setLogSink(nullptr);
}

// Entering the level: its world built and its first frame stepped and drawn at 480 x 800 (the
// pictures already uploaded by the frames before, as on the chapter map).
void enterLargestLevel(benchmark::State& state) {
    const Level_Info level = prepareLargestLevel(state);
    if (level.mapPath.empty()) return;
    eng::Director& director = eng::Director::shared();
    eng::SoftwareRenderer renderer(480, 800);
    const auto enter = [&] {
        director.reset();
        director.setAnimationInterval(1.0 / 45.0);
        director.setRenderer(&renderer);
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(GameWorldLayer::createWithGame(nullptr, level), 9);
        director.runWithScene(scene);
        director.step(static_cast<float>(director.getAnimationInterval()));
        director.drawScene();
    };
    enter();
    for (auto _ : state) enter();
    director.setRenderer(nullptr);
    director.reset();
    eng::AutoreleasePool::shared().drain();
    eng::setLogSink(nullptr);
}

// The floor of building the level: reading the bytes of the very files a build reads.
void readTheFilesOfALevelBuild(benchmark::State& state) {
    const Level_Info level = prepareLargestLevel(state);
    if (level.mapPath.empty()) return;
    std::set<std::string> files;
    eng::FileUtils::setReadWatcher([&files](const std::string& path) { files.insert(path); });
    GameWorldLayer::createWithGame(nullptr, level);
    eng::FileUtils::setReadWatcher(nullptr);
    eng::AutoreleasePool::shared().drain();
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const std::string& path : files) {
            std::vector<unsigned char> content;
            eng::FileUtils::shared().readBytes(path, content);
            bytes += content.size();
        }
    }
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["bytes"] = static_cast<double>(bytes);
    eng::setLogSink(nullptr);
}

}  // namespace

BENCHMARK(buildLargestLevel)->Name("level_build_largest_chapter1_map")->Unit(benchmark::kMillisecond);
BENCHMARK(enterLargestLevel)->Name("level_entry_build_step_and_first_frame")->Unit(benchmark::kMillisecond);
BENCHMARK(readTheFilesOfALevelBuild)->Name("level_build_floor_reading_its_files")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
