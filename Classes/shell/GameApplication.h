#pragma once
#include "engine/platform/Application.h"

namespace eng {
class Scene;
}

/// The game's application object: what happens when the app is launched, sent to the
/// background and brought back. One per process (constructing it registers it with the engine).
class GameApplication : public eng::Application {
public:
    /// Builds the first scene the player sees.
    using SceneFactory = eng::Scene* (*)();

    /// `firstScene` null shows a plain title scene (hosts pass the loading screen).
    explicit GameApplication(SceneFactory firstScene = nullptr);

    /// Frame interval 1/45 s, the first scene, the services with every sound preloaded, the
    /// player's sound preference copied into "tag4sound", and the first-run database set-up.
    bool applicationDidFinishLaunching() override;
    /// Stops the frames and all sound, and saves the profile.
    void applicationDidEnterBackground() override;
    /// Frames and sound come back, except that a muted game ("tag4sound") stays silent.
    void applicationWillEnterForeground() override;

    /// The GL surface exists (pixels). The first call sizes the view, creates the process's
    /// application object and runs it; once the view has a frame, later calls (the surface came
    /// back after the GL context was lost) change nothing at all.
    static void surfaceCreated(int widthPixels, int heightPixels, SceneFactory firstScene = nullptr);
    /// The object `surfaceCreated` made, or null before the first surface.
    static GameApplication* sharedApplication();

    /// Ends the game: the frames stop for good and the host closes when it sees `hasEnded()`.
    static void end();
    static bool hasEnded();

private:
    SceneFactory m_firstScene;
};
