// What a wave of 30 costs in enemy-table reads: the wave loader asks the table for every spawn
// in one frame. Parsing the table for each spawn is the cost the cached table avoids; the
// cached reads must leave that frame (22 ms) nearly all of its time.
#include <benchmark/benchmark.h>

#include "Classes/data/LevelManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/io/PropertyList.h"

namespace {

constexpr int kWave = 30;

void waveOf30ParsingEachTime(benchmark::State& state) {
    for (auto _ : state) {
        for (int spawn = 0; spawn < kWave; ++spawn)
            benchmark::DoNotOptimize(eng::PropertyList::readDictionary("scripts/enemy_datas.plist")->dictionaryForKey("enemy1"));
        eng::AutoreleasePool::shared().drain();
    }
}

void waveOf30FromTheCachedTable(benchmark::State& state) {
    const LevelManager levels;
    for (auto _ : state) {
        for (int spawn = 0; spawn < kWave; ++spawn) benchmark::DoNotOptimize(levels.getEnemyData(1 + spawn % 12, 1));
        eng::AutoreleasePool::shared().drain();
    }
}

}  // namespace

BENCHMARK(waveOf30ParsingEachTime)->Unit(benchmark::kMillisecond);
BENCHMARK(waveOf30FromTheCachedTable)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
