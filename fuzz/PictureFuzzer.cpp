// Pictures, decoded into textures.
#include <cstddef>
#include <cstdint>

#include "engine/graphics/Texture2D.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The result is dropped on purpose: a picture that yields no texture is as valid an outcome as
    // one that does.
    eng::Texture2D::createWithFile(vorn::fuzz::FuzzInput::write(data, size, "picture.png"));
    vorn::fuzz::FuzzInput::reset();
    return 0;
}
