// Frame lists (a sheet's frame geometry); the picture they name is looked up among the real ones.
#include <cstddef>
#include <cstdint>

#include "engine/graphics/SpriteFrameCache.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::SpriteFrameCache::shared().addSpriteFramesWithFile(vorn::fuzz::FuzzInput::write(data, size, "sheet.plist"));
    vorn::fuzz::FuzzInput::reset();
    return 0;
}
