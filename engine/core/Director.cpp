#include "engine/core/Director.h"

#include <algorithm>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/core/TransitionFade.h"

namespace eng {
namespace {

constexpr Size kDesignSize{480, 800};
bool g_directorAlive = false;

}  // namespace

Director& Director::shared() {
    static Director director;
    return director;
}

Director::Director() : m_frameSize(kDesignSize) { g_directorAlive = true; }

Director::~Director() { g_directorAlive = false; }

bool Director::isAlive() { return g_directorAlive; }

void Director::runWithScene(Scene* scene) {
    if (m_running || m_next) {
        logOnce("Director: runWithScene while a scene runs; replacing it");
        replaceScene(scene);
        return;
    }
    pushScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        logOnce("Director: replaceScene with no scene");
        return;
    }
    if (m_stack.empty()) {
        m_stack.emplace_back(scene);
    } else {
        m_stack.back() = scene;
    }
    m_next = scene;
    m_changePending = true;
}

void Director::pushScene(Scene* scene) {
    if (!scene) {
        logOnce("Director: pushScene with no scene");
        return;
    }
    m_stack.emplace_back(scene);
    m_next = scene;
    m_changePending = true;
}

void Director::popScene() {
    if (m_stack.empty()) {
        logOnce("Director: popScene with no scene on the stack");
        return;
    }
    m_stack.pop_back();
    m_next = m_stack.empty() ? nullptr : m_stack.back();
    m_changePending = true;
}

void Director::setAnimationInterval(double seconds) {
    if (seconds <= 0) {
        logOnce("Director: animation interval must be positive");
        return;
    }
    m_animationInterval = seconds;
}

Size Director::getWinSize() const { return kDesignSize; }

// The whole design screen is shown (letterboxed when the window's shape differs).
Size Director::getVisibleSize() const { return kDesignSize; }

Point Director::getVisibleOrigin() const { return {}; }

void Director::advance(float dt) {
    step(dt);
    drawScene();
}

void Director::step(float dt) {
    if (!m_animating) return;
    if (!m_paused) {
        m_actionManager.update(dt);
        m_scheduler.update(dt);
    }
    applyPendingScene();
    AutoreleasePool::shared().drain();
    ++m_totalFrames;
}

void Director::runFrames(int frames) {
    for (int i = 0; i < frames; ++i) advance(static_cast<float>(m_animationInterval));
}

TransitionFade* Director::runningFade() const { return dynamic_cast<TransitionFade*>(m_running.get()); }

void Director::applyPendingScene() {
    TransitionFade* fade = runningFade();
    if (fade && (fade->isDone() || m_changePending)) finishFade(fade);
    if (!m_changePending) return;
    m_changePending = false;
    RefPtr<Scene> leaving = m_running;
    RefPtr<Scene> entering = m_next;
    m_next = nullptr;
    if (leaving == entering) return;
    // Whatever was asked during the frame (a pop and then a push, say), a scene that has left the
    // stack is cleaned up, and one that waits on it keeps its selectors and actions.
    const bool leavingGoes = std::none_of(m_stack.begin(), m_stack.end(),
                                          [&leaving](const RefPtr<Scene>& scene) { return scene == leaving; });
    if (auto* enteringFade = dynamic_cast<TransitionFade*>(entering.get())) {
        // The fade keeps the old scene on screen and exits it at its end.
        enteringFade->setOutScene(leaving.get(), leavingGoes);
    } else if (leaving) {
        leaving->onExit();
        if (leavingGoes) leaving->cleanup();
    }
    m_running = entering;
    leaving = nullptr;  // the old scene goes before the new one enters
    if (entering) {
        entering->onEnter();
        entering->onEnterTransitionDidFinish();
    }
}

void Director::finishFade(TransitionFade* fade) {
    RefPtr<Scene> holder(fade);  // the fade goes (and frees its old scene) once it has handed over
    Scene* in = fade->getInScene();
    // The new scene takes the fade's place, so a change asked for meanwhile leaves from it.
    for (RefPtr<Scene>& slot : m_stack) {
        if (slot == fade) slot = in;
    }
    if (m_next == fade) m_next = in;
    fade->onExit();
    fade->cleanup();
    m_running = in;
}

void Director::drawScene() {
    if (!m_animating || !m_renderer || !m_running) return;
    m_renderer->beginFrame();
    m_running->visit(*m_renderer, AffineTransform::identity());
    if (m_overlay) m_overlay->visit(*m_renderer, AffineTransform::identity());
    m_renderer->endFrame();
}

void Director::setOverlay(Node* overlay) { m_overlay = overlay; }

void Director::reset() {
    // A fade on screen hands over first, so both its scenes end the ordinary way.
    if (TransitionFade* fade = runningFade()) finishFade(fade);
    if (m_running) {
        m_running->onExit();
        m_running->cleanup();
    }
    // Pushed scenes below the top are already exited; they still hold actions and selectors.
    for (const RefPtr<Scene>& scene : m_stack) {
        if (scene.get() != m_running.get()) scene->cleanup();
    }
    m_running = nullptr;
    m_next = nullptr;
    m_stack.clear();
    m_changePending = false;
    m_actionManager.removeAllActions();
    m_scheduler.unscheduleAll();
    m_animationInterval = 1.0 / 60.0;
    m_animating = true;
    m_paused = false;
    m_frameSize = kDesignSize;
    m_renderer = nullptr;
    m_overlay = nullptr;
    m_totalFrames = 0;
}

}  // namespace eng
