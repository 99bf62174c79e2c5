// Input files (`vorn --input`): read, written back line by line and read again to the very same
// events, handed out frame by frame, and delivered to the game's dispatchers as a run does.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Classes/bot/InputFeed.h"
#include "Classes/bot/InputScript.h"
#include "fuzz/FuzzInput.h"

namespace {

// A recording replays only if every event reads back as it was written.
void expectRoundTrip(const InputScript& script) {
    std::string text = InputScript::seedLine(7) + "\n";
    for (const InputEvent& event : script.getEvents()) text += InputScript::formatLine(event) + "\n";
    InputScript again;
    if (!again.parse(text) || again.getEvents() != script.getEvents()) std::abort();
}

// Every event is handed out once, in its frame.
void deliverAll(InputScript& script) {
    const std::size_t total = script.getEvents().size();
    std::size_t handedOut = 0;
    InputFeed feed;
    for (std::size_t i = 0; i < total; ++i) {
        const int frame = script.getEvents()[i].frame;
        feed.frameStarted(frame);
        for (const InputEvent& event : script.takeFrame(frame)) {
            if (event.frame != frame) std::abort();
            feed.deliver(event);
            ++handedOut;
        }
    }
    if (handedOut != total) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputScript script;
    if (script.load(vorn::fuzz::FuzzInput::write(data, size, "input.txt"))) {
        expectRoundTrip(script);
        deliverAll(script);
    } else if (script.getError().empty() || !script.getEvents().empty()) {
        std::abort();  // a refused script names its fault and keeps none of its events
    }
    vorn::fuzz::FuzzInput::reset();
    return 0;
}
