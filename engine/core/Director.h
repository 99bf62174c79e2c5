#pragma once
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Scheduler.h"

namespace eng {

class Node;
class Renderer;
class Scene;
class TransitionFade;

/// Runs the frames: it owns the scene stack, the scheduler and the action manager, and is the
/// only place time advances. Scene changes asked for during a frame take effect at one safe
/// point of the next `step` (after the scheduler, before drawing), never inside a call-back.
/// A change asked for while a fade runs ends the fade first; the change then leaves from the
/// fade's new scene.
///
/// The screen is the design resolution: 480×800 points, origin bottom-left, y up.
class Director {
public:
    static Director& shared();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    /// The first scene; with a scene already running it behaves as replaceScene.
    void runWithScene(Scene* scene);
    /// The running scene leaves (and is cleaned up) for `scene`.
    void replaceScene(Scene* scene);
    /// `scene` runs on top; the one below is kept (exited, not cleaned up) until popped back.
    void pushScene(Scene* scene);
    /// Back to the scene below; popping the last scene leaves no scene running.
    void popScene();
    Scene* getRunningScene() const { return m_running.get(); }
    /// Scenes on the stack, the top one included (the pending one counts once asked for).
    int getSceneCount() const { return static_cast<int>(m_stack.size()); }

    /// Seconds per frame (the game uses 1/45).
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return m_animationInterval; }
    /// While stopped, frames neither step nor draw (the app is in the background).
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }
    /// While paused, time stands still for the scheduler and actions; frames still draw.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }

    /// The design size in points.
    Size getWinSize() const;
    /// The part of the design screen that is visible, and where it starts.
    Size getVisibleSize() const;
    Point getVisibleOrigin() const;
    /// The visible part of the design screen as one rectangle (its origin and size above).
    Rect getVisibleRect() const { return Rect(getVisibleOrigin(), getVisibleSize()); }
    /// The pixels the design screen covers in the window (or surface): the window less its bars.
    void setFrameSize(Size windowPixels) { m_frameSize = windowPixels; }
    Size getFrameSize() const { return m_frameSize; }

    /// Drawn over the running scene in every frame (the profiler's panel); it is no part of any
    /// scene, so it never steps and nothing of the game sees it. Retained; null for none.
    void setOverlay(Node* overlay);
    Node* getOverlay() const { return m_overlay.get(); }

    /// Where frames are drawn; not owned; null draws nothing.
    void setRenderer(Renderer* renderer) { m_renderer = renderer; }
    Renderer* getRenderer() const { return m_renderer; }

    /// One frame of `dt` seconds as a window shows it: `step`, then `drawScene`.
    void advance(float dt);
    /// One frame of `dt` seconds without drawing: actions and the scheduler, the pending scene
    /// change, the autorelease pool's drain. Everything the game decides happens here, so a run
    /// that skips drawing ends in the same state as one that draws every frame.
    void step(float dt);
    /// Draws the running scene as it stands into the renderer (nothing without one); time does
    /// not move and no node changes.
    void drawScene();
    /// `frames` frames of the animation interval each, drawn.
    void runFrames(int frames);
    /// Frames advanced since start (or the last reset).
    unsigned long getTotalFrames() const { return m_totalFrames; }

    Scheduler& getScheduler() { return m_scheduler; }
    ActionManager& getActionManager() { return m_actionManager; }

    /// Back to the state of a fresh program, for tests: every scene exits and is cleaned up and
    /// released, the scheduler and action manager are emptied, the switches and counters reset.
    void reset();
    /// False once the program's static objects are going away: dying nodes stop calling in.
    static bool isAlive();

private:
    Director();
    ~Director();
    void applyPendingScene();
    TransitionFade* runningFade() const;
    /// Ends the running fade: its old scene exits, its new one takes the screen and its place
    /// on the stack.
    void finishFade(TransitionFade* fade);

    Scheduler m_scheduler;
    ActionManager m_actionManager;
    std::vector<RefPtr<Scene>> m_stack;
    RefPtr<Scene> m_running;
    RefPtr<Scene> m_next;
    RefPtr<Node> m_overlay;
    bool m_changePending = false;
    double m_animationInterval = 1.0 / 60.0;
    bool m_animating = true;
    bool m_paused = false;
    Size m_frameSize;
    Renderer* m_renderer = nullptr;
    unsigned long m_totalFrames = 0;
};

}  // namespace eng
