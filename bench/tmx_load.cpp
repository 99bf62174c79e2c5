// Time to load a level map: the level scene builds its whole world in one frame behind the
// loading layer, and reading the map (tiles, tileset, the object groups every loader walks)
// comes first. The map has the game's size (30 × 50 tiles of 16 points fill the 480 × 800
// screen) and three object groups of 60 objects, each with a few properties.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <zlib.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/tmx/TMXObjectGroup.h"
#include "engine/tmx/TMXTiledMap.h"

namespace {

constexpr int kColumns = 30;
constexpr int kRows = 50;
constexpr int kGroups = 3;
constexpr int kObjectsPerGroup = 60;
constexpr int kLoads = 100;

std::string base64(const unsigned char* bytes, std::size_t size) {
    static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < size; i += 3) {
        const std::size_t left = size - i;
        const unsigned chunk = bytes[i] << 16 | (left > 1 ? bytes[i + 1] << 8 : 0) | (left > 2 ? bytes[i + 2] : 0);
        text += kDigits[(chunk >> 18) & 63];
        text += kDigits[(chunk >> 12) & 63];
        text += left > 1 ? kDigits[(chunk >> 6) & 63] : '=';
        text += left > 2 ? kDigits[chunk & 63] : '=';
    }
    return text;
}

// The tile ids of the layer, as the editor writes them with each encoding.
std::string tileData(bool compressed) {
    std::string csv;
    std::string raw;
    for (int cell = 0; cell < kColumns * kRows; ++cell) {
        const unsigned gid = 1 + cell % 4;
        csv += std::to_string(gid) + (cell + 1 < kColumns * kRows ? "," : "");
        for (int shift = 0; shift < 32; shift += 8) raw += static_cast<char>((gid >> shift) & 0xFF);
    }
    if (!compressed) return "<data encoding=\"csv\">\n" + csv + "\n</data>";
    uLongf packedSize = compressBound(raw.size());
    std::string packed(packedSize, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
             raw.size());
    return "<data encoding=\"base64\" compression=\"zlib\">\n" +
           base64(reinterpret_cast<const unsigned char*>(packed.data()), packedSize) + "\n</data>";
}

// Writes the map and its tileset image into a fresh temporary folder; returns the map's path.
std::string writeLevelMap(bool compressed) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vorn-bench-tmx-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    eng::Texture2D::createBlank(32, 32)->saveToPng((folder / "tiles.png").string());

    const std::filesystem::path path = folder / (compressed ? "level_zlib.tmx" : "level_csv.tmx");
    std::ofstream file(path);
    file << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         << "<map version=\"1.10\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"" << kColumns
         << "\" height=\"" << kRows << "\" tilewidth=\"16\" tileheight=\"16\" infinite=\"0\">\n"
         << " <properties>\n  <property name=\"bird\" type=\"float\" value=\"5\"/>\n"
         << "  <property name=\"gunmu\" type=\"float\" value=\"0.2\"/>\n </properties>\n"
         << " <tileset firstgid=\"1\" name=\"tiles\" tilewidth=\"16\" tileheight=\"16\" tilecount=\"4\" columns=\"2\">\n"
         << "  <image source=\"tiles.png\" width=\"32\" height=\"32\"/>\n </tileset>\n"
         << " <layer id=\"1\" name=\"mapm\" width=\"" << kColumns << "\" height=\"" << kRows << "\">\n"
         << tileData(compressed) << "\n </layer>\n";
    const char* const groups[kGroups] = {"collactor", "waypoint", "actor"};
    int id = 1;
    for (const char* group : groups) {
        file << " <objectgroup name=\"" << group << "\">\n";
        for (int i = 0; i < kObjectsPerGroup; ++i, ++id) {
            file << "  <object id=\"" << id << "\" name=\"qiang\" x=\"" << (i * 7) % 450 << "\" y=\"" << (i * 13) % 780
                 << "\" width=\"32\" height=\"24\">\n   <properties>\n"
                 << "    <property name=\"hp\" type=\"int\" value=\"5\"/>\n"
                 << "    <property name=\"goldNum\" type=\"int\" value=\"20\"/>\n"
                 << "    <property name=\"dropID\" type=\"int\" value=\"3\"/>\n"
                 << "    <property name=\"dropNum\" type=\"int\" value=\"2\"/>\n   </properties>\n  </object>\n";
        }
        file << " </objectgroup>\n";
    }
    file << "</map>\n";
    return path.string();
}

void loadLevelMap(benchmark::State& state) {
    const bool compressed = state.range(0) != 0;
    const std::string path = writeLevelMap(compressed);
    state.SetLabel(compressed ? "base64+zlib tiles" : "CSV tiles");
    for (auto _ : state) {
        eng::TMXTiledMap* map = eng::TMXTiledMap::create(path);
        if (!map || map->getObjectGroups().size() != kGroups) {
            state.SkipWithError("the map did not load whole");
            break;
        }
        benchmark::DoNotOptimize(map);
        // The game drains once per frame; draining per load keeps each iteration's cost its own.
        eng::AutoreleasePool::shared().drain();
    }
    eng::TextureCache::shared().removeAllTextures();
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}

}  // namespace

BENCHMARK(loadLevelMap)->Arg(0)->Arg(1)->Iterations(kLoads)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
