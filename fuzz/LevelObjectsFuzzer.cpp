// A level map as the level world reads it: doors, roads, markers, the Vorn, props, hazards and
// road arrows built from its object groups and properties, the first level's waves walking its
// roads for a few seconds, and the world drawn once.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzLevel.h"

namespace {

constexpr int kFrames = 90;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vorn::fuzz::FuzzLevel::setUp();
    // Beside the real level maps, so that the tilesets it names are found as theirs are.
    vorn::fuzz::FuzzInput::write(data, size, "maps/scheme1/fuzz.tmx");
    vorn::fuzz::FuzzLevel::play("maps/scheme1/fuzz.tmx", 1, kFrames, {});
    return 0;
}
