// Animation packs: loaded, every animation built as the game builds it, then unloaded.
#include <cstddef>
#include <cstdint>

#include "Classes/shell/AnimatePacker.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = vorn::fuzz::FuzzInput::write(data, size, "pack.xml");
    AnimatePacker* packer = AnimatePacker::getInstance();
    packer->loadAnimations(path);
    if (const auto* names = packer->namesOfPack(path)) {
        for (const std::string& name : *names) packer->getSequence(name);
    }
    packer->freeAnimations(path);
    vorn::fuzz::FuzzInput::reset();
    return 0;
}
