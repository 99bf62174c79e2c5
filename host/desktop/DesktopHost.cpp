/*
 * Runs the game on SDL, in a window or on an off-screen target, and turns everything that can play
 * it into one stream of input events. The calls go in a fixed order: start opens the output and
 * launches the application, runFrame repeats until it returns false, and finish reports and tears
 * down; run does all three. Within a step, events from the window, the script, the keys and the
 * bot pass through deliver, then the director steps, and the picture is drawn, saved or presented
 * as asked. The frame counter, the last frame and the quit flag together decide when the run is
 * over.
 */
#include "host/desktop/DesktopHost.h"

#include <SDL.h>
#include <SDL_image.h>

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <utility>

#include "Classes/bot/AutoPlayer.h"
#include "Classes/bot/InputRecorder.h"
#include "Classes/bot/RunReport.h"
#include "Classes/hud/GameSpeed.h"
#include "Classes/hud/GameWorldScene.h"
#include "Classes/shell/Logger.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/TransitionFade.h"
#include "engine/events/TouchDispatcher.h"
#include "engine/graphics/ProfilerOverlay.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/SdlRenderer.h"
#include "engine/graphics/SoftwareRenderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/Application.h"
#include "engine/platform/View.h"
#include "host/desktop/RunBench.h"

namespace {

constexpr int kDesignWidth = 480;
constexpr int kDesignHeight = 800;
// Three seconds at 45 frames per second when a headless run names no frame count.
constexpr int kDefaultHeadlessFrames = 135;
// A headless bot run that names no frame count ends at its level's result; should the level
// never come to one (a screen the bot cannot read), an hour of game time ends it all the same.
constexpr int kLongestBotRunFrames = 45 * 60 * 60;
// Tilt reported for a held arrow key, so each axis reads -0.6, 0 or 0.6.
constexpr double kTilt = 0.6;

/// Largest scale at which the design fits the usable screen, leaving room for the title bar.
float fitScale() {
    SDL_Rect usable{0, 0, kDesignWidth, kDesignHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
    // The tighter side decides. Usable 2560 × 1700 gives min(5.33, 2.125), floored to 2 so that
    // design points cover whole pixels. Usable 1366 × 728 gives 0.91, which less five per cent is
    // about 0.86, a window of 415 × 692.
    const float fit = std::min(static_cast<float>(usable.w) / kDesignWidth, static_cast<float>(usable.h) / kDesignHeight);
    return fit >= 1 ? std::floor(fit) : fit * 0.95f;
}

#ifndef __EMSCRIPTEN__  // a browser has neither ALSA nor dlopen
// ALSA's own error handler prints every step of a failed device search to stderr (a machine
// without a sound card gets eight lines per run). Its lines become info lines instead; the
// mixer still reports the failure itself as one warning.
void alsaMessage(const char* file, int line, const char* /*function*/, int /*error*/, const char* format, ...) {
    // vsnprintf cuts a longer message to 511 characters and still ends it with a zero.
    char message[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    eng::logInfo("ALSA %s:%d: %s", file, line, message);
}

/// SDL loads ALSA itself when it opens audio; loading it first lets the handler go in.
void routeAlsaMessagesToTheLog() {
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    // The handle is not closed: the library stays loaded, so a later load of it gets this same
    // copy with the handler still set.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa) return;  // no ALSA, no chatter
    auto setHandler = reinterpret_cast<int (*)(ErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler"));
    // dlsym gives null when the library lacks the function; ALSA then keeps its own handler.
    if (setHandler) setHandler(&alsaMessage);
}
#endif

double secondsSince(unsigned long long ticks) {
    // Passing 0 gives the counter's own reading in seconds, which stepAndDraw uses as a time
    // stamp.
    return static_cast<double>(SDL_GetPerformanceCounter() - ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// A drawn frame also decodes one picture wanted soon (a result popup's), a frame at a time.
void drawFrame(eng::Director& director) {
    // Decoding comes after the scene is drawn and belongs to drawing only: a step that is not
    // drawn decodes nothing here, and the profiler counts the decoding as drawing time.
    director.drawScene();
    eng::TextureCache::shared().decodeOneWaiting();
}

}  // namespace

DesktopHost::DesktopHost(HostOptions options) : m_options(std::move(options)) {
    // The parameter has been moved from by now, so the body must read m_options.
    eng::setLogLevel(m_options.verbose ? eng::LogLevel::Info : eng::LogLevel::Warning);
    Logger::isOpenLogger = m_options.verbose;
    applyFolders();
}

DesktopHost::~DesktopHost() {
    // The order matters: the director holds a plain pointer to m_renderer, m_renderer draws
    // through m_sdlRenderer, and that one belongs to the window. Each user goes before what it
    // uses, and SDL itself goes last. After a failed start some of these are still null, hence the
    // checks.
    eng::Director::shared().setRenderer(nullptr);
    m_renderer.reset();
    if (m_sdlRenderer) SDL_DestroyRenderer(m_sdlRenderer);
    if (m_window) SDL_DestroyWindow(m_window);
    IMG_Quit();
    SDL_Quit();
}

bool DesktopHost::openHeadless() {
    // Zero or a negative scale means 1 here, not a fit to the screen. A scale of 1.25 gives a 600
    // × 1000 target. m_window stays null, which the rest of the class takes as the sign that there
    // are no window events to read and nothing to present.
    const float scale = m_options.scale > 0 ? m_options.scale : 1;
    const int width = static_cast<int>(std::lround(kDesignWidth * scale));
    const int height = static_cast<int>(std::lround(kDesignHeight * scale));
    auto target = std::make_unique<eng::SoftwareRenderer>(width, height);
    if (!target->isValid()) return false;
    eng::View::shared().setFrameSize(eng::Size(static_cast<float>(width), static_cast<float>(height)));
    m_renderer = std::move(target);
    return true;
}

bool DesktopHost::openWindow() {
    // Video starts only here, so a headless run needs no display.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "vorn: no display (%s); try --headless\n", SDL_GetError());
        return false;
    }
    const float scale = m_options.scale > 0 ? m_options.scale : fitScale();
    SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(std::lround(kDesignWidth * scale)),
                   static_cast<int>(std::lround(kDesignHeight * scale))};
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (m_options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Without a window manager nobody grants the fullscreen request and the window would
        // keep its first size; made as large as the screen, it covers it either way.
        SDL_GetDisplayBounds(0, &place);
    }
    m_window = SDL_CreateWindow("Vorn", place.x, place.y, place.w, place.h, flags);
    if (!m_window) {
        std::fprintf(stderr, "vorn: cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    // -1 takes the first driver that fits. No vertical sync is requested, so the pace comes from
    // waitForNextFrame. On failure the window is left to the destructor.
    m_sdlRenderer = SDL_CreateRenderer(m_window, -1, 0);
    if (!m_sdlRenderer) {
        std::fprintf(stderr, "vorn: cannot draw into the window: %s\n", SDL_GetError());
        return false;
    }
    int width = 0;
    int height = 0;
    // The output is measured in pixels and can be larger than the window's own size: a 480 × 800
    // window at double density gives 960 × 1600. The view works in these pixels, and translate
    // converts mouse positions to match.
    SDL_GetRendererOutputSize(m_sdlRenderer, &width, &height);
    eng::View::shared().setFrameSize(eng::Size(static_cast<float>(width), static_cast<float>(height)));
    m_renderer = std::make_unique<eng::SdlRenderer>(m_sdlRenderer);
    return true;
}

void DesktopHost::applyFolders() const {
    // An empty option leaves the engine's folder alone; a given assets folder replaces the whole
    // search list.
    if (!m_options.dataDir.empty()) eng::FileUtils::shared().setWritablePath(m_options.dataDir);
    if (!m_options.assetsDir.empty()) eng::FileUtils::shared().setSearchPaths({m_options.assetsDir});
}

int DesktopHost::run(eng::Application& application) {
    if (const std::optional<int> status = start(application)) return *status;
    while (runFrame()) {
        // A headless run does not wait, so it goes as fast as the machine allows; the game's time
        // is the same because each step has a fixed length.
        if (!m_options.headless) waitForNextFrame(m_frameStart);
    }
    return finish();
}

std::optional<int> DesktopHost::start(eng::Application& application) {
    // SDL_Init(0) starts no subsystem yet. IMG_Init returns a mask of the formats that are ready,
    // so the PNG bit has to be tested rather than compared with zero.
    if (SDL_Init(0) != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "vorn: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    if (!(m_options.headless ? openHeadless() : openWindow())) return 1;
    // Headless runs stay on the silent backend, which records instead of playing; a browser
    // lets sound start only once the page has been touched.
    if (!m_options.headless && !m_options.soundAfterFirstTouch) startSound();
    eng::Director& director = eng::Director::shared();
    // The renderer and the two picture settings are in place before application.run(), since
    // launching can already load pictures.
    director.setRenderer(m_renderer.get());
    // With noDraw and a screenshot, one frame is still drawn, so render textures need their real
    // contents and this stays false.
    eng::RenderTexture::setPicturesUnseen(m_options.noDraw && m_options.screenshotFile.empty());
    // An undrawn run needs the pictures' sizes; the screenshot's frame decodes what it shows.
    eng::Texture2D::setDecodeOnFirstUse(m_options.noDraw);
    if (!application.run()) {
        std::fprintf(stderr, "vorn: the game did not start\n");
        return 1;
    }
    m_lastFrame = m_options.frames;
    // A bot that plays its level to the result ends the run itself, so it needs no frame count.
    m_botEndsTheRun = m_bot && m_bot->stopsAtResult();
    // An explicit frame count wins. Without one, a headless run stops at the screenshot's frame if
    // that is given, even with a bot; else at 135, or at 162000 when the bot ends the run. A
    // window keeps -1 and has no limit.
    if (m_lastFrame < 0 && m_options.headless && (m_options.screenshotFrame > 0 || !m_botEndsTheRun)) {
        m_lastFrame = m_options.screenshotFrame > 0 ? m_options.screenshotFrame : kDefaultHeadlessFrames;
    }
    if (m_lastFrame < 0 && m_options.headless && m_botEndsTheRun) m_lastFrame = kLongestBotRunFrames;
    // The clock starts after the launch, so finish reports the time of the frames without the
    // loading.
    m_runStart = SDL_GetPerformanceCounter();
    return std::nullopt;
}

void DesktopHost::startSound() {
    if (m_soundStarted) return;
    // Set before the attempt, so it is made once whatever comes of it; deliver calls this again at
    // each press when sound waits for a touch.
    m_soundStarted = true;
#ifndef __EMSCRIPTEN__
    routeAlsaMessagesToTheLog();
#endif
    eng::AudioEngine::shared().setBackend(std::make_unique<eng::SdlMixerAudioBackend>());
}

// A frame counts game steps. At ×2 one shown frame is two steps: the window is read and the
// picture drawn once for both, while a script, a recording and the bot still go by steps, so a
// run plays the same at either speed.
bool DesktopHost::runFrame() {
    // Asking again after the end returns false again and changes nothing. A frame count of 0 ends
    // the run before its first step.
    if (m_quit || (m_lastFrame >= 0 && m_framesRun >= m_lastFrame)) return false;
    m_frameStart = SDL_GetPerformanceCounter();
    const int steps = GameSpeed::stepsPerFrame();
    for (int step = 1; step <= steps; ++step) {
        // Frames are counted from 1, and the number goes up with each step, not with each picture.
        const int frame = m_framesRun + 1;
        const bool shownFrameBegins = step == 1;
        m_frame = frame;
        m_feed.frameStarted(frame);
        SDL_Event event;
        while (shownFrameBegins && m_window && SDL_PollEvent(&event)) handleEvent(event);
        // Taken at every step, so at ×2 a script's events for frames 11 and 12 still land on their
        // own steps.
        for (const InputEvent& scripted : m_script.takeFrame(frame)) deliver(scripted);
        // Must follow the event loop, which refreshes the keyboard state and notes a press of
        // space.
        if (shownFrameBegins && m_window) aimFromKeys(frame);
        if (m_bot) {
            for (const InputEvent& played : m_bot->play(frame)) deliver(played);
            // Quitting does not cut the step short: it makes this frame the last one, which is
            // still stepped, drawn and presented.
            if (m_bot->isDone()) m_quit = true;
        }
        if (RunBench::levelRunIsOver(m_botEndsTheRun ? RunBench::kSecondsAfterEndForTheBot : RunBench::kSecondsAfterEnd))
            m_quit = true;
        // The last frame can fall on the first of two steps. With 135 frames at ×2, 67 shown
        // frames reach 134 and the next one stops at its first step, which therefore has to count
        // as shown.
        const bool last = frame == m_lastFrame || m_quit;
        const bool shown = step == steps || last;
        // A wanted screenshot forces a draw even with noDraw or in the middle of a shown frame:
        // frame 51 at ×2 from the start is drawn and saved, but not presented.
        stepAndDraw((shown && !m_options.noDraw) || screenshotWanted(frame, last));
        frameDone(frame, last, shown);
        m_framesRun = frame;
        if (last) return false;
    }
    return true;
}

int DesktopHost::finish() {
    const double seconds = secondsSince(m_runStart);
    std::printf("vorn: %d frames in %.3f s%s\n", m_framesRun, seconds,
                m_options.noDraw ? " (headless, not drawn)" : m_options.headless ? " (headless)" : "");
    // m_botEndsTheRun is true only when there is a bot, so m_bot can be used here without a check.
    if (m_botEndsTheRun && !m_bot->isDone() && m_framesRun == kLongestBotRunFrames)
        eng::log("vorn: the bot's level came to no result in an hour of game time; the run stops there");
    // The report reads the running game, so it has to be written before the teardown below.
    const bool reportWritten = writeReport(m_framesRun);
    eng::AudioEngine::shared().shutdown();
    eng::Director& director = eng::Director::shared();
    // The picture settings are shared by the whole process and go back to their defaults once the
    // scenes are let go. The pool is drained last, to release what the reset itself may have left
    // in it.
    director.setRenderer(nullptr);
    director.reset();
    eng::RenderTexture::setPicturesUnseen(false);
    eng::Texture2D::setDecodeOnFirstUse(false);
    eng::AutoreleasePool::shared().drain();
    // A missing screenshot makes the exit status 1 even when the report was written.
    if (!m_options.screenshotFile.empty() && !m_screenshotWritten) {
        std::fprintf(stderr, "vorn: no screenshot written to %s (the run ended before its frame, or the file could not be written)\n",
                     m_options.screenshotFile.c_str());
        return 1;
    }
    return reportWritten ? 0 : 1;
}

bool DesktopHost::screenshotWanted(int frame, bool lastFrame) const {
    // Zero or a negative frame number means the last frame, whichever that turns out to be.
    return !m_options.screenshotFile.empty() &&
           (m_options.screenshotFrame > 0 ? frame == m_options.screenshotFrame : lastFrame);
}

void DesktopHost::frameDone(int frame, bool lastFrame, bool shown) {
    // Both kinds of picture are saved before present, because SDL does not keep the back buffer's
    // contents after it.
    if (screenshotWanted(frame, lastFrame)) {
        m_screenshotWritten = saveScreenshot(m_options.screenshotFile);
        if (m_screenshotWritten) std::printf("vorn: frame %d saved to %s\n", frame, m_options.screenshotFile.c_str());
    }
    if (!shown) return;
    if (m_screenshotRequested) {
        m_screenshotRequested = false;
        // The name is joined on without a separator, so the writable path must end in one.
        const std::string path = eng::FileUtils::shared().getWritablePath() + "screenshot-" + std::to_string(frame) + ".png";
        if (saveScreenshot(path)) std::printf("vorn: screenshot saved to %s\n", path.c_str());
    }
    if (m_window) m_renderer->present();
}

bool DesktopHost::saveScreenshot(const std::string& path) { return m_renderer->saveScreenshot(path); }

void DesktopHost::waitForNextFrame(unsigned long long frameStartTicks) const {
    const double interval = eng::Director::shared().getAnimationInterval();
    const double elapsed = secondsSince(frameStartTicks);
    // Seconds become whole milliseconds, rounded down: at 45 frames per second, 10 ms of work
    // leaves 12.2 ms and sleeps 12. A frame that overran does not sleep, and its delay is not made
    // up later.
    if (elapsed < interval) SDL_Delay(static_cast<Uint32>((interval - elapsed) * 1000));
}

void DesktopHost::stepAndDraw(bool draw) {
    eng::Director& director = eng::Director::shared();
    // The step is the fixed interval, not the measured time. A slow machine slows the game instead
    // of lengthening its steps, so the same input meets the same steps.
    const float dt = static_cast<float>(director.getAnimationInterval());
    if (!m_profiler) {
        director.step(dt);
        forgetPicturesOfScreensGone();
        if (draw) drawFrame(director);
        return;
    }
    const Uint64 start = SDL_GetPerformanceCounter();
    director.step(dt);
    // Letting pictures go counts as updating in the panel, and happens before the draw so that the
    // new screen's picture is drawn after it.
    forgetPicturesOfScreensGone();
    const double updating = secondsSince(start);
    const Uint64 drawStart = SDL_GetPerformanceCounter();
    if (draw) drawFrame(director);
    const double drawing = secondsSince(drawStart);
    m_profiler->frameMeasured(updating, drawing, secondsSince(0));
}

void DesktopHost::forgetPicturesOfScreensGone() {
    const eng::Scene* shown = eng::Director::shared().getRunningScene();
    if (shown == m_sceneShown) return;
    // The old scene's pointer is only compared, never followed, as that scene may be gone. Going
    // from A through a fade to B, the pointer changes twice: the first change stops at the check
    // below, the second clears the textures.
    m_sceneShown = shown;
    // A fade still holds the screen it leaves: the pictures go when the new one stands alone.
    if (dynamic_cast<const eng::TransitionFade*>(shown)) return;
    eng::TextureCache::shared().removeUnusedTextures();
#ifdef __GLIBC__
    malloc_trim(0);  // the heap's free pages between the pictures still held go back too
#endif
}

void DesktopHost::toggleProfiler() {
    // A null m_profiler also sends stepAndDraw down its untimed path.
    m_profiler = m_profiler ? nullptr : eng::ProfilerOverlay::create();
    eng::Director::shared().setOverlay(m_profiler.get());
}

void DesktopHost::recordInput(std::unique_ptr<InputRecorder> recorder) { m_recorder = std::move(recorder); }

// Has to be called before start, which asks the bot whether it ends the run and sets the frame
// limit from that.
void DesktopHost::letBotPlay(std::unique_ptr<AutoPlayer> bot) { m_bot = std::move(bot); }

void DesktopHost::deliver(const InputEvent& event) {
    // Sound starts before the event reaches the game, so what this first touch sets off finds the
    // device already asked for.
    if (event.kind == InputEvent::Kind::Down && m_options.soundAfterFirstTouch && !m_options.headless) startSound();
    m_feed.deliver(event);
    if (m_recorder) m_recorder->record(event);
}

bool DesktopHost::writeReport(int framesRun) const {
    // With no report asked for, this counts as success and nothing is gathered.
    return m_options.reportFile.empty() || RunReport::ofRunningGame(framesRun, m_options.seed).writeTo(m_options.reportFile);
}

void DesktopHost::tiltFromArrowKeys(int frame) {
    const Uint8* held = SDL_GetKeyboardState(nullptr);
    // The key states are 0 or 1, so opposite keys held together cancel out to 0.
    const int tiltX = held[SDL_SCANCODE_RIGHT] - held[SDL_SCANCODE_LEFT];
    const int tiltY = held[SDL_SCANCODE_UP] - held[SDL_SCANCODE_DOWN];
    // Only a change is delivered. Key repeats therefore add nothing to a recording, while letting
    // go of the key sends the tilt back to 0.
    if (tiltX == m_tiltX && tiltY == m_tiltY) return;
    m_tiltX = tiltX;
    m_tiltY = tiltY;
    deliver(InputEvent{frame, InputEvent::Kind::Tilt, static_cast<float>(kTilt * tiltX), static_cast<float>(kTilt * tiltY)});
}

void DesktopHost::aimFromKeys(int frame) {
    const Uint8* held = SDL_GetKeyboardState(nullptr);
    KeyboardAim::Keys keys;
    keys.left = held[SDL_SCANCODE_LEFT];
    keys.right = held[SDL_SCANCODE_RIGHT];
    keys.up = held[SDL_SCANCODE_UP];
    keys.down = held[SDL_SCANCODE_DOWN];
    // Reading the press also clears it. A tap that began and ended between two shown frames still
    // counts, and several taps in that time count as one.
    keys.fire = std::exchange(m_firePressed, false);
    const bool levelUp = GameWorldScene::g_GameWorldScene != nullptr;
    // The last argument is true when a touch is down that the keyboard did not make, such as the
    // mouse's. Outside a level letGo is asked instead, so that a pull begun with the keys does not
    // outlive it.
    const std::vector<InputEvent> touches =
        levelUp ? m_keyboardAim.play(frame, keys, KeyboardAim::padTakingAPull(),
                                     m_feed.isTouchDown() && !m_keyboardAim.isAiming())
                : m_keyboardAim.letGo(frame);
    for (const InputEvent& touch : touches) deliver(touch);
}

// Mouse positions come in window coordinates; the frame is in drawable pixels (HiDPI), and the
// touch goes on in design points, as a recording writes it down.
bool DesktopHost::translate(const SDL_Event& event, int frame, InputEvent& out) {
    auto designPoint = [this](int x, int y) {
        int windowWidth = 1;
        int windowHeight = 1;
        SDL_GetWindowSize(m_window, &windowWidth, &windowHeight);
        const eng::Size size = eng::View::shared().getFrameSize();
        // With a 480 × 800 window and a 960 × 1600 frame, a mouse at (120, 200) becomes pixel
        // (240, 400); the dispatcher's transform then takes it to design points.
        const eng::Point pixels(static_cast<float>(x) * size.width / static_cast<float>(windowWidth),
                                static_cast<float>(y) * size.height / static_cast<float>(windowHeight));
        return eng::TouchDispatcher::shared().getWindowToDesign().apply(pixels);
    };
    // Returns true so that it can end an && chain below: out is written only once the conditions
    // before it hold.
    auto touch = [&](InputEvent::Kind kind, int x, int y) {
        const eng::Point point = designPoint(x, y);
        out = InputEvent{frame, kind, point.x, point.y};
        return true;
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            return event.button.button == SDL_BUTTON_LEFT && touch(InputEvent::Kind::Down, event.button.x, event.button.y);
        case SDL_MOUSEMOTION:
            // Movement with no touch down is mere hovering and is dropped; a release below needs a
            // touch to end as well.
            return m_feed.isTouchDown() && touch(InputEvent::Kind::Move, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONUP:
            return event.button.button == SDL_BUTTON_LEFT && m_feed.isTouchDown() &&
                   touch(InputEvent::Kind::Up, event.button.x, event.button.y);
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            // Repeats are refused, so holding Escape goes back once. Returning false passes other
            // keys on to handleEvent's own switch.
            if (event.key.repeat || (key != SDLK_ESCAPE && key != SDLK_AC_BACK && key != SDLK_BACKSPACE)) return false;
            out = InputEvent{frame, InputEvent::Kind::Back, 0, 0};
            return true;
        }
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                // Minimising can bring both events, so two Background inputs may follow one
                // another; the same goes for Foreground on the way back.
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    out = InputEvent{frame, InputEvent::Kind::Background, 0, 0};
                    return true;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    out = InputEvent{frame, InputEvent::Kind::Foreground, 0, 0};
                    return true;
                default:
                    return false;
            }
        default:
            return false;
    }
}

void DesktopHost::handleEvent(const SDL_Event& event) {
    InputEvent input;
    // Game input is tried first, and only what translate refuses reaches the host's own keys and
    // window handling below.
    if (translate(event, m_frame, input)) {
        deliver(input);
        return;
    }
    switch (event.type) {
        case SDL_QUIT:
            m_quit = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keycode key = event.key.keysym.sym;
            // Only noted here, because the picture exists once the frame is drawn; frameDone then
            // saves it.
            if (event.type == SDL_KEYDOWN && !event.key.repeat && key == SDLK_F12) m_screenshotRequested = true;
            if (event.type == SDL_KEYDOWN && !event.key.repeat && key == SDLK_F3) toggleProfiler();
            if (event.type == SDL_KEYDOWN && !event.key.repeat && key == SDLK_SPACE) m_firePressed = true;
            // Runs for presses and releases alike, since a release has to take the tilt back.
            if (key == SDLK_LEFT || key == SDLK_RIGHT || key == SDLK_UP || key == SDLK_DOWN) tiltFromArrowKeys(m_frame);
            break;
        }
        case SDL_WINDOWEVENT:
            // Sent for changes made by the user and by the program. The frame size must follow, or
            // drawing and the mouse conversion in translate would go by the old one.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                int width = 0;
                int height = 0;
                SDL_GetRendererOutputSize(m_sdlRenderer, &width, &height);
                eng::View::shared().setFrameSize(eng::Size(static_cast<float>(width), static_cast<float>(height)));
            }
            break;
        default:
            break;
    }
}
