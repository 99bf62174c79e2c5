// One frame of the busiest moment of chapter 1: its heaviest wave out on every road, stones in
// flight striking them, and the hits' pictures, statuses and life bars showing. The frame is
// stepped (the world step, contacts, enemies, actions) and drawn by the headless software target
// at 480 x 800; the figure that matters is the share of the 22.2 ms frame both take on one core
// (the thread's CPU time), and the worst frame of the stretch.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Classes/data/BulletSkillNames.h"
#include "Classes/data/LevelManager.h"
#include "Classes/shell/AnimationEngine.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/ProfileKeys.h"
#include "Classes/shot/SpringBase.h"
#include "Classes/shot/Stone.h"
#include "Classes/world/GameWorldLayer.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/graphics/SoftwareRenderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/io/FileUtils.h"

namespace {

constexpr int kChapter = 1;
constexpr int kLevels = 16;
constexpr double kFrameMs = 1000.0 / 45.0;
// Seconds for the wave to come out onto its roads before the frames are measured.
constexpr double kWarmUpSeconds = 12;
constexpr int kFramesBetweenStones = 6;
// Stones that only bring their status: nothing dies, so every measured frame is as busy.
const char* const kStatusStones[] = {"bingdong", "jiansu", "xuanyun", "chixu", "chuantou_jiansu"};

void quiet(const std::string& /*line*/) {}

// The thread's own CPU time: on a shared machine the wall clock also counts the other programs.
double threadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct HeaviestWave {
    Level_Info level;
    std::vector<WaveEntry> entries;
};

HeaviestWave heaviestChapterOneWave() {
    const LevelManager& levels = *GameDirector::sharedDirector()->getLevelManager();
    HeaviestWave heaviest;
    for (int level = 1; level <= kLevels; ++level) {
        const Level_Info info = levels.getLevelInfoById(kChapter, level);
        for (const std::vector<WaveEntry>& wave : levels.readWaveScript(levels.getWavePathById(kChapter, level))) {
            if (wave.size() <= heaviest.entries.size()) continue;
            heaviest.level = info;
            heaviest.entries = wave;
        }
    }
    return heaviest;
}

// The level's script with the heaviest wave first, in a folder searched before the shipped one.
void putWaveFirst(const HeaviestWave& heaviest, const std::filesystem::path& folder) {
    const LevelManager& levels = *GameDirector::sharedDirector()->getLevelManager();
    const std::filesystem::path file = folder / levels.getWavePathById(heaviest.level.chapterIdx, heaviest.level.levelIdx);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<array><array>";
    // Half the waits, so the whole wave is out on its roads at once.
    for (const WaveEntry& entry : heaviest.entries)
        out << "<dict><key>point</key><integer>" << entry.point << "</integer><key>id</key><integer>" << entry.id
            << "</integer><key>speed</key><real>" << entry.speed / 2 << "</real></dict>";
    out << "</array></array></plist>\n";
    std::vector<std::string> paths{folder.string()};
    for (const std::string& path : eng::FileUtils::shared().getSearchPaths()) paths.push_back(path);
    eng::FileUtils::shared().setSearchPaths(paths);
}

// A status stone from the slingshot towards the enemy `index` of the wave.
void fireAt(GameWorldLayer& world, int index) {
    eng::Array* enemies = world.getEnemyArray();
    if (enemies->count() == 0 || !world.getSpringBase()) return;
    auto* enemy = enemies->objectAtIndexAs<GearEnity>(static_cast<std::size_t>(index) % enemies->count());
    if (!enemy->getBindSprite()) return;
    GameUserInfo info;
    info.bulletInfo = world.getSpringBase()->getCurrentBulletInfo();
    info.bulletInfo.bufeffect = kStatusStones[index % std::size(kStatusStones)];
    info.bulletInfo.skill = bulletSkillByEffectName(info.bulletInfo.bufeffect);
    info.bulletInfo.damage = 0;
    info.bulletInfo.buf_time = 3;
    Stone* stone = Stone::createWithMap(world.getTiledMap(), info, eng::Point(), world.getPhysicsWorld());
    if (!stone) return;
    stone->setGameWorldLayer(&world);
    const eng::Point from = world.getSpringBase()->getBasePosition() + eng::Point(0, 40);
    eng::Point toward = enemy->getBindSprite()->getPosition() - from;
    toward = toward * (1.5f / toward.length());
    stone->push_force(from, b2Vec2(toward.x, toward.y));
}

void levelFrame(benchmark::State& state) {
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "vorn-bench-level-frame";
    std::filesystem::create_directories(scratch);
    eng::FileUtils::shared().setWritablePath(scratch.string());
    eng::setLogSink(&quiet);
    AnimationEngine::sharedEngine()->loadGameAnimation();
    const HeaviestWave heaviest = heaviestChapterOneWave();
    if (heaviest.entries.empty()) {
        state.SkipWithError("no chapter-1 wave script is shipped");
        return;
    }
    putWaveFirst(heaviest, scratch / "assets");
    GameProfileConfig& profile = *GameDirector::sharedDirector()->getProfileConfig();
    profile.setIntByTag(ProfileKeys::kSceneNumber.name, heaviest.level.chapterIdx);
    profile.setIntByTag(ProfileKeys::kGameNumber.name, heaviest.level.levelIdx);

    eng::Director& director = eng::Director::shared();
    director.reset();
    director.setAnimationInterval(1.0 / 45.0);
    GameWorldLayer* world = GameWorldLayer::createWithGame(nullptr, heaviest.level);
    if (!world) {
        state.SkipWithError("the level did not build");
        return;
    }
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(world, 9);
    director.runWithScene(scene);
    const float dt = static_cast<float>(director.getAnimationInterval());
    int frame = 0;
    const auto stepFrame = [&] {
        if (++frame % kFramesBetweenStones == 0) fireAt(*world, frame / kFramesBetweenStones);
        director.step(dt);
    };
    for (int i = 0; i < static_cast<int>(kWarmUpSeconds * 45); ++i) stepFrame();

    eng::SoftwareRenderer renderer(480, 800);
    director.setRenderer(&renderer);
    double updating = 0;
    double drawing = 0;
    double worst = 0;
    for (auto _ : state) {
        const double start = threadMs();
        stepFrame();
        const double stepped = threadMs();
        director.drawScene();
        const double drawn = threadMs();
        updating += stepped - start;
        drawing += drawn - stepped;
        worst = std::max(worst, drawn - start);
    }
    const auto ms = [&](double total) { return total / static_cast<double>(state.iterations()); };
    state.counters["enemies"] = static_cast<double>(world->getEnemyArray()->count());
    state.counters["draw_calls"] = renderer.getDrawCalls();
    state.counters["quads"] = renderer.getQuads();
    state.counters["update_ms"] = ms(updating);
    state.counters["draw_ms"] = ms(drawing);
    state.counters["share_of_frame_pct"] = 100 * (ms(updating) + ms(drawing)) / kFrameMs;
    state.counters["worst_frame_pct"] = 100 * worst / kFrameMs;
    state.SetLabel(heaviest.level.mapPath + ", " + std::to_string(heaviest.entries.size()) + " enemies in the wave");
    director.setRenderer(nullptr);
    director.reset();
    eng::AutoreleasePool::shared().drain();
    eng::setLogSink(nullptr);
}

}  // namespace

// A fixed number of frames, so every run measures the same stretch of the wave.
BENCHMARK(levelFrame)->Name("level_frame_heaviest_chapter1_wave")->Iterations(300)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
