// Char-map fonts. The first three bytes choose the cell width, the cell height and the first
// character; the rest is the font's picture.
#include <cstddef>
#include <cstdint>

#include "engine/graphics/LabelAtlas.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kHeader = 3;
    if (size < kHeader) return 0;
    const std::string path = vorn::fuzz::FuzzInput::write(data + kHeader, size - kHeader, "font.png");
    const char firstCharacter = static_cast<char>(data[2]);
    if (eng::LabelAtlas* label = eng::LabelAtlas::create("0123456789:/", path, data[0], data[1], firstCharacter)) {
        label->setString("9876543210 x");
        vorn::fuzz::FuzzInput::draw(*label);
    }
    vorn::fuzz::FuzzInput::reset();
    return 0;
}
