// Time to read a property list the size of the enemy table: the level world reads that table
// anew for every spawn entry of a wave, so a wave of a few dozen entries costs that many loads
// inside one frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/io/PropertyList.h"

namespace {

constexpr int kEntries = 200;
constexpr int kLoads = 1000;

// A dictionary of `kEntries` dictionaries of text values, shaped like the enemy table.
std::string writeEnemyTable() {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("vorn-bench-enemy-table-" + std::to_string(getpid()) + ".plist"))
                                 .string();
    std::ofstream file(path);
    file << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    const char* const fields[][2] = {
        {"speed", "0.8"},   {"Droprate", "30"}, {"maxHp", "120"},       {"name", "小怪"},
        {"type", "normal"}, {"Storagetime", "2.7"}, {"Lootcount", "3"}, {"intro", "walks towards the Vorn"},
        {"Attack", "5"},    {"LootID", "2"},    {"Duration", "1.5"},    {"Beatlength", "40"},
    };
    for (int id = 0; id < kEntries; ++id) {
        file << "\t<key>enemy" << id << "</key>\n\t<dict>\n\t\t<key>id</key>\n\t\t<string>" << id << "</string>\n";
        for (const auto& field : fields) {
            file << "\t\t<key>" << field[0] << "</key>\n\t\t<string>" << field[1] << "</string>\n";
        }
        file << "\t</dict>\n";
    }
    file << "</dict>\n</plist>\n";
    return path;
}

void loadEnemyTable(benchmark::State& state) {
    const std::string path = writeEnemyTable();
    for (auto _ : state) {
        eng::Dictionary* table = eng::PropertyList::readDictionary(path);
        benchmark::DoNotOptimize(table);
        if (table->count() != kEntries) state.SkipWithError("the table did not load whole");
        // The game drains once per frame; draining per load keeps each iteration's cost its own.
        eng::AutoreleasePool::shared().drain();
    }
    std::remove(path.c_str());
}

}  // namespace

BENCHMARK(loadEnemyTable)->Iterations(kLoads)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
