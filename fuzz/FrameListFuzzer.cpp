// Frame lists (a sheet's frame geometry): every frame loaded is drawn as a sprite. The picture
// a list names is looked up among the real ones.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Dictionary.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/io/PropertyList.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = vorn::fuzz::FuzzInput::write(data, size, "sheet.plist");
    eng::SpriteFrameCache& cache = eng::SpriteFrameCache::shared();
    cache.addSpriteFramesWithFile(path);
    if (const eng::Dictionary* frames = eng::PropertyList::readDictionary(path)->dictionaryForKey("frames")) {
        for (const std::string& name : frames->allKeys()) {
            if (!cache.hasSpriteFrame(name)) continue;
            eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(name);
            if (sprite) vorn::fuzz::FuzzInput::draw(*sprite);
        }
    }
    vorn::fuzz::FuzzInput::reset();
    return 0;
}
