// Tile maps, loaded and drawn: the map file itself; the tilesets and pictures it names are the
// real ones.
#include <cstddef>
#include <cstdint>

#include "engine/tmx/TMXTiledMap.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (eng::TMXTiledMap* map = eng::TMXTiledMap::create(vorn::fuzz::FuzzInput::write(data, size, "map.tmx"))) {
        vorn::fuzz::FuzzInput::draw(*map);
    }
    vorn::fuzz::FuzzInput::reset();
    return 0;
}
