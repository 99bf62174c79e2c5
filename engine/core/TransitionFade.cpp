/*
 * Runs a fade as a scene of its own that holds the old and the new scene and draws one of them
 * under a colour layer. `onEnter` starts the new scene and switches input off, `update` advances
 * the time, and `onExit` switches input on again and hands over. `setOutScene` has to come before
 * drawing starts for the old scene to show.
 */
#include "engine/core/TransitionFade.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/ColorLayer.h"
#include "engine/events/KeypadDispatcher.h"
#include "engine/events/TouchDispatcher.h"

namespace eng {
namespace {

void setInputDispatch(bool on) {
    TouchDispatcher::shared().setDispatchEvents(on);
    KeypadDispatcher::shared().setDispatchEvents(on);
}

}  // namespace

TransitionFade* TransitionFade::create(float seconds, Scene* next, Color3B color) {
    return createAutoreleased<TransitionFade>(seconds, next, color);
}

bool TransitionFade::init(float seconds, Scene* next, Color3B color) {
    if (!next) {
        logOnce("TransitionFade: no scene to go to");
        return false;
    }
    if (!Scene::init()) return false;
    m_in = next;
    m_duration = std::max(0.0f, seconds);
    m_cover = ColorLayer::create(Color4B{color.r, color.g, color.b, 0});
    // Without a cover the fade is refused, because `update` and `visit` use it unchecked.
    return static_cast<bool>(m_cover);
}

TransitionFade::~TransitionFade() = default;

void TransitionFade::setOutScene(Scene* out, bool cleanupOut) {
    // A fade to the scene already on screen has nothing to fade from.
    m_out = out == m_in.get() ? nullptr : out;
    m_cleanupOut = cleanupOut;
}

void TransitionFade::onEnter() {
    Scene::onEnter();
    setInputDispatch(false);
    // The new scene may be the one already running, which must not enter twice.
    if (!m_in->isRunning()) m_in->onEnter();
    scheduleUpdate();
}

void TransitionFade::update(float dt) {
    m_elapsed += dt;
    if (m_elapsed >= m_duration) m_done = true;
    m_cover->setOpacity(coverOpacity());
}

void TransitionFade::onExit() {
    Scene::onExit();
    unscheduleUpdate();
    setInputDispatch(true);
    if (m_out) m_out->onExit();
    m_in->onEnterTransitionDidFinish();
    m_handedOver = true;
}

void TransitionFade::cleanup() {
    Scene::cleanup();
    if (m_out && m_cleanupOut) m_out->cleanup();
    // A fade that never ran (left on the stack) still owns its new scene's actions.
    if (!m_handedOver) m_in->cleanup();
}

std::uint8_t TransitionFade::coverOpacity() const {
    // Answered first, as half of a zero duration would be a zero divisor below.
    if (m_duration <= 0) return 0;
    const float half = m_duration / 2;
    // For a duration of 1, both 0.25 and 0.75 give progress 0.5, which rounds to an opacity of
    // 128.
    const float progress = m_elapsed < half ? m_elapsed / half : (m_duration - m_elapsed) / half;
    return static_cast<std::uint8_t>(std::clamp(progress, 0.0f, 1.0f) * 255.0f + 0.5f);
}

void TransitionFade::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // The scenes swap at the half-way point, where the cover is densest and hides the change.
    Scene* shown = m_elapsed < m_duration / 2 ? m_out.get() : m_in.get();
    if (shown) shown->visit(renderer, parentToWorld);
    m_cover->visit(renderer, parentToWorld);
}

}  // namespace eng
