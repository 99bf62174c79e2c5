#pragma once
#include <memory>
#include <string>

#include "Classes/shell/GameApplication.h"
#include "host/desktop/CommandLine.h"
#include "host/desktop/DesktopHost.h"

/// The browser's host: the desktop host's window (the page's canvas, sized by the page at the
/// device's pixel ratio), its touches and its bot, with frames called by the browser's
/// animation frames and paced to the game's interval. Saves live in "/save/", a folder the page
/// keeps in the browser's storage; every write of the profile store is copied there at once.
/// Sound starts at the first touch.
class WebHost {
public:
    /// The run `line` asks for; `line.host` is completed with the page's folders.
    explicit WebHost(CommandLine line);
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;

    /// Launches the game and hands the frames to the browser. Returns only on a failed start,
    /// with its exit status.
    int run();

    /// Where the next touch towards the next level would go, as "x y dragUp" in the page's CSS
    /// pixels; empty on a screen that asks for none (the test page taps through the menus).
    static std::string nextTap();
    /// The class name of the screen shown ("GameWorldScene" in a level).
    static std::string screenName();
    /// Frames run so far.
    static int framesRun();

private:
    static void frame(void* self);
    void runDueFrame();
    void end();

    CommandLine m_line;
    long m_seed;
    DesktopHost m_host;
    std::unique_ptr<GameApplication> m_application;
    double m_nextFrameAt = 0;  // milliseconds of the page's clock
    bool m_firstFrameShown = false;
};
