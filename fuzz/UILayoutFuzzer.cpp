// Screen layouts (JSON widget trees): built and drawn, and the pictures they name listed.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/ui/UILayoutReader.h"
#include "engine/ui/Widget.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = vorn::fuzz::FuzzInput::write(data, size, "layout.json");
    const std::string text(reinterpret_cast<const char*>(data), size);
    eng::Widget* root = eng::UILayoutReader::widgetFromJsonString(text, path);
    if (root) vorn::fuzz::FuzzInput::draw(*root);
    eng::UILayoutReader::picturesOfJsonFile(path);
    vorn::fuzz::FuzzInput::reset();
    return 0;
}
