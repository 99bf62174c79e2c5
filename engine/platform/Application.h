#pragma once

namespace eng {

/// The program's application object: the host runs it once the window (or the headless target)
/// exists, and tells it when the program goes to the background and comes back. A game derives
/// from it and fills in the three hooks. Constructing one registers it as the process's single
/// application; destroying it unregisters it.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The registered application, or null.
    static Application* shared();

    /// Sets up the director and runs the first scene; false aborts the start.
    virtual bool applicationDidFinishLaunching() = 0;
    /// The window lost focus or was minimised: stop the frame loop, pause sounds, save.
    virtual void applicationDidEnterBackground() = 0;
    /// The window is back: restart the frame loop and the sounds.
    virtual void applicationWillEnterForeground() = 0;

    /// Calls the launch hook once; later calls return its first answer.
    bool run();
    /// Host notifications; repeated ones (two focus losses in a row) reach the hooks once.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return m_inBackground; }

private:
    bool m_launched = false;
    bool m_launchResult = false;
    bool m_inBackground = false;
};

}  // namespace eng
