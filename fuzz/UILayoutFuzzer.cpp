// Screen layouts (JSON widget trees), built and drawn.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/ui/UILayoutReader.h"
#include "engine/ui/Widget.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vorn::fuzz::FuzzInput::folder();
    const std::string text(reinterpret_cast<const char*>(data), size);
    eng::Widget* root = eng::UILayoutReader::widgetFromJsonString(text, "fuzz.json");
    if (root) vorn::fuzz::FuzzInput::draw(*root);
    vorn::fuzz::FuzzInput::reset();
    return 0;
}
