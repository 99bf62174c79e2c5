// Property lists, XML or binary (the reader tells them apart by their first bytes).
#include <cstddef>
#include <cstdint>

#include "engine/io/PropertyList.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = vorn::fuzz::FuzzInput::write(data, size, "list.plist");
    eng::PropertyList::readDictionary(path);
    eng::PropertyList::readArray(path);
    vorn::fuzz::FuzzInput::reset();
    return 0;
}
