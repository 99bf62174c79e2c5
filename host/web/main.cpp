#include <emscripten.h>

#include <string>

#include "host/web/PageAddress.h"
#include "host/web/WebHost.h"

namespace {

std::string s_answer;  // the text last handed to the page, alive until the next call

const char* answer(std::string text) {
    s_answer = std::move(text);
    return s_answer.c_str();
}

}  // namespace

// What the page (and its test) may ask the running game.
extern "C" {
EMSCRIPTEN_KEEPALIVE const char* vorn_next_tap() { return answer(WebHost::nextTap()); }
EMSCRIPTEN_KEEPALIVE const char* vorn_screen() { return answer(WebHost::screenName()); }
EMSCRIPTEN_KEEPALIVE int vorn_frames() { return WebHost::framesRun(); }
}

int main() {
    const CommandLine line = PageAddress::parse(emscripten_run_script_string("window.location.search"));
    // Lives as long as the page: the browser calls its frames after main has returned.
    static WebHost host(line);
    return host.run();
}
