#include "host/web/WebHost.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>

#include "Classes/bot/RunReport.h"
#include "Classes/bot/ScreenTaps.h"
#include "engine/core/Director.h"
#include "engine/events/TouchDispatcher.h"
#include "engine/io/UserDefault.h"
#include "host/desktop/GameStart.h"

namespace {

constexpr char kSaveFolder[] = "/save/";
WebHost* s_running = nullptr;

HostOptions withPageFolders(HostOptions options) {
    options.dataDir = kSaveFolder;
    options.soundAfterFirstTouch = true;
    options.reportFile = "-";
    return options;
}

// The browser's storage is written only when asked (pre.js mounts the folder and copies it).
void copySavesToTheBrowser() { EM_ASM(Module.vornKeepSaves();); }

}  // namespace

// The seed comes first: the host keeps it for the report.
WebHost::WebHost(CommandLine line)
    : m_line(std::move(line)), m_seed(GameStart::seedRun(m_line)), m_host(withPageFolders(m_line.host)) {}

int WebHost::run() {
    GameApplication::SceneFactory firstScene = nullptr;
    if (const std::optional<int> status = GameStart::prepare(m_line, m_seed, m_host, firstScene)) return *status;
    eng::UserDefault::shared().setFlushListener(&copySavesToTheBrowser);
    m_application = std::make_unique<GameApplication>(firstScene);
    if (const std::optional<int> status = m_host.start(*m_application)) return *status;
    s_running = this;
    // Called at every animation frame of the page; the frames due by the game's clock run there.
    emscripten_set_main_loop_arg(&WebHost::frame, this, 0, true);
    return 0;
}

void WebHost::frame(void* self) { static_cast<WebHost*>(self)->runDueFrame(); }

void WebHost::runDueFrame() {
    const double now = emscripten_get_now();
    const double interval = eng::Director::shared().getAnimationInterval() * 1000;
    if (m_nextFrameAt == 0) m_nextFrameAt = now;
    // A display faster than the game's interval skips calls; one slower runs one frame a call,
    // so the game slows down rather than jumping ahead.
    if (now + 1 < m_nextFrameAt) return;
    m_nextFrameAt = now - m_nextFrameAt > interval ? now + interval : m_nextFrameAt + interval;
    const bool goesOn = m_host.runFrame();
    if (!m_firstFrameShown) {
        m_firstFrameShown = true;
        EM_ASM(if (Module.onFirstFrame) Module.onFirstFrame(););
    }
    if (!goesOn) end();
}

void WebHost::end() {
    emscripten_cancel_main_loop();
    eng::UserDefault::shared().flush();
    m_host.finish();
    s_running = nullptr;
    EM_ASM(Module.vornKeepSaves(function(error) {
        if (!error) console.log("vorn: run over, saves kept");
    }););
}

std::string WebHost::nextTap() {
    if (!s_running) return std::string();
    const std::optional<ScreenTaps::Touch> touch = ScreenTaps::towardsNextLevel(eng::Director::shared().getRunningScene());
    if (!touch) return std::string();
    const eng::AffineTransform designToPixels = eng::TouchDispatcher::shared().getWindowToDesign().inverted();
    const eng::Point pixels = designToPixels.apply(touch->at);
    const eng::Point dragEnd = designToPixels.apply(eng::Point(touch->at.x, touch->at.y + touch->dragUp));
    const double ratio = emscripten_get_device_pixel_ratio();
    char text[96];
    std::snprintf(text, sizeof text, "%.1f %.1f %.1f", pixels.x / ratio, pixels.y / ratio, (pixels.y - dragEnd.y) / ratio);
    return text;
}

std::string WebHost::screenName() {
    return s_running ? RunReport::screenName(eng::Director::shared().getRunningScene()) : std::string();
}

int WebHost::framesRun() { return s_running ? s_running->m_host.framesRun() : 0; }
