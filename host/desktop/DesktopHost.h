#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Classes/bot/InputFeed.h"
#include "Classes/bot/InputScript.h"
#include "Classes/bot/KeyboardAim.h"
#include "engine/base/RefPtr.h"

class AutoPlayer;
class InputRecorder;

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace eng {
class Application;
class ProfilerOverlay;
class Scene;
class SdlRenderer;
}  // namespace eng

/// What the command line asks of the desktop host.
struct HostOptions {
    bool headless = false;
    /// Headless, and only the screenshot's frame is drawn: every frame still steps the same.
    bool noDraw = false;
    bool fullscreen = false;
    /// Info lines as well as warnings in the log (`-v`).
    bool verbose = false;
    /// Stop after this many frames; negative: when the window closes (headless: a default count,
    /// or the screenshot's frame).
    int frames = -1;
    /// Where `--screenshot` writes; empty for none.
    std::string screenshotFile;
    /// The frame (counted from 1) to save; negative: the last one.
    int screenshotFrame = -1;
    /// Window pixels per design point; 0 fits the window to the screen (headless: 1).
    float scale = 0;
    /// Where saves go instead of the per-user folder; empty for the default.
    std::string dataDir;
    /// The one folder assets are read from instead of the build's; empty for the default.
    std::string assetsDir;
    /// Where `--report` writes the run's outcome at exit ("-": standard output); empty for none.
    std::string reportFile;
    /// The seed every level of the run is built with, for the report.
    long seed = 0;
    /// The sound device opens at the first touch, not at start (a browser allows sound only then).
    bool soundAfterFirstTouch = false;
};

/// The desktop stand-in for the phone: a window of the 480 × 800 design (or an off-screen
/// software target when headless), the frame loop at the director's interval, the mouse as a
/// touch, Escape and Backspace as the back key, the arrow keys as a tilted accelerometer and,
/// with space, as a hand on a level's slingshot, focus
/// loss and minimising as going to the background, F12 for a screenshot into the data directory,
/// F3 to show or hide the profiler's panel.
class DesktopHost {
public:
    explicit DesktopHost(HostOptions options);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    /// Opens the output, launches `application` and runs frames until the window closes or the
    /// frame count is reached. Returns the process exit status.
    int run(eng::Application& application);
    /// `run` in three steps, for a host whose frames are called by its platform (a browser):
    /// opens the output and launches `application`; empty when frames may run, else the exit
    /// status.
    std::optional<int> start(eng::Application& application);
    /// One shown frame: the window's events, the script's and the bot's, the steps of the game's
    /// speed and a draw. False once the run is over (the window closed, the frame count reached,
    /// the bot done).
    bool runFrame();
    /// Ends the run: prints the frame count, writes the report, tears the game down. Returns the
    /// exit status.
    int finish();
    /// The game steps run so far.
    int framesRun() const { return m_framesRun; }

    /// Events the run plays at their frames, after the window's own (`--input`).
    void playInput(InputScript script) { m_script = std::move(script); }
    /// Every event the run delivers is also written to `recorder` (`--record`).
    void recordInput(std::unique_ptr<InputRecorder> recorder);
    /// The bot plays too: its touches come after the window's and the script's each frame, and
    /// the run ends when it says it is done (`--autoplay`, `--demo`).
    void letBotPlay(std::unique_ptr<AutoPlayer> bot);

private:
    void applyFolders() const;
    void startSound();
    bool openWindow();
    bool openHeadless();
    void handleEvent(const SDL_Event& event);
    /// The window's event as the game's input, when it is one.
    bool translate(const SDL_Event& event, int frame, InputEvent& out);
    void deliver(const InputEvent& event);
    void tiltFromArrowKeys(int frame);
    /// The arrow keys and space on the slingshot of a level, as touches.
    void aimFromKeys(int frame);
    /// False (after a log line) when the asked-for report could not be written.
    bool writeReport(int framesRun) const;
    bool screenshotWanted(int frame, bool lastFrame) const;
    /// After a step: the `--screenshot` frame, and when the step ends a shown frame, F12's picture
    /// and the window's present.
    void frameDone(int frame, bool lastFrame, bool shown);
    bool saveScreenshot(const std::string& path);
    void waitForNextFrame(unsigned long long frameStartTicks) const;
    void toggleProfiler();
    /// Steps the frame and draws it when asked, timed for the profiler's panel while it shows.
    void stepAndDraw(bool draw);
    /// Once a new screen stands alone, the pictures only the screens gone used are let go.
    void forgetPicturesOfScreensGone();

    HostOptions m_options;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_sdlRenderer = nullptr;
    std::unique_ptr<eng::SdlRenderer> m_renderer;
    bool m_quit = false;
    InputFeed m_feed;
    InputScript m_script;
    std::unique_ptr<InputRecorder> m_recorder;
    std::unique_ptr<AutoPlayer> m_bot;
    int m_frame = 0;  // the frame whose events are being handled
    bool m_screenshotRequested = false;
    bool m_screenshotWritten = false;  // the --screenshot frame
    eng::RefPtr<eng::ProfilerOverlay> m_profiler;  // null while hidden
    bool m_soundStarted = false;
    int m_lastFrame = -1;  // the frame the run stops after; negative: none
    bool m_botEndsTheRun = false;
    int m_framesRun = 0;
    unsigned long long m_runStart = 0;
    unsigned long long m_frameStart = 0;
    KeyboardAim m_keyboardAim;
    bool m_firePressed = false;  // space since the last shown frame
    const eng::Scene* m_sceneShown = nullptr;  // the director's running scene after the last step
    int m_tiltX = 0;  // -1, 0 or 1 from the arrow keys held
    int m_tiltY = 0;
};
