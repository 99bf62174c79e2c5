// Screen layouts (JSON widget trees).
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/ui/UILayoutReader.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vorn::fuzz::FuzzInput::folder();
    eng::UILayoutReader::widgetFromJsonString(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
    vorn::fuzz::FuzzInput::reset();
    return 0;
}
