// Wave scripts, as a level reads them: every wave of the script spawned on the first level's map
// (its four roads, doors and markers), then the first of them set off and walk for a while.
#include <cstddef>
#include <cstdint>

#include "Classes/world/GameWorldLayer.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzLevel.h"

namespace {

// More waves than any level has; a script of more still ends the loop.
constexpr int kMostWaves = 64;
constexpr int kFrames = 30;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vorn::fuzz::FuzzLevel::setUp();
    vorn::fuzz::FuzzInput::write(data, size, "wave/scheme1/wave1_1.plist");
    vorn::fuzz::FuzzLevel::play("maps/scheme1/map1_1.tmx", 1, kFrames, [](GameWorldLayer& world) {
        for (int wave = 1; wave < kMostWaves && world.loadEnemy(); ++wave) {
        }
    });
    return 0;
}
