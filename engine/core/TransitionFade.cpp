#include "engine/core/TransitionFade.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/Director.h"
#include "engine/events/TouchDispatcher.h"

namespace eng {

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
    m_out = Director::shared().getRunningScene();
    if (m_out == m_in) m_out = nullptr;
    m_duration = std::max(0.0f, seconds);
    m_cover = ColorLayer::create(Color4B{color.r, color.g, color.b, 0});
    return static_cast<bool>(m_cover);
}

TransitionFade::~TransitionFade() = default;

void TransitionFade::onEnter() {
    Scene::onEnter();
    TouchDispatcher::shared().setDispatchEvents(false);
    m_in->onEnter();
    scheduleUpdate();
}

void TransitionFade::update(float dt) {
    m_elapsed += dt;
    if (m_finished || m_elapsed < m_duration) return;
    m_finished = true;
    Director::shared().replaceScene(m_in.get());
}

void TransitionFade::onExit() {
    Scene::onExit();
    unscheduleUpdate();
    TouchDispatcher::shared().setDispatchEvents(true);
    if (m_out) m_out->onExit();
    // Cut short (another scene came first): the new scene never got the screen.
    if (m_finished) {
        m_in->onEnterTransitionDidFinish();
    } else {
        m_in->onExit();
    }
}

void TransitionFade::cleanup() {
    Scene::cleanup();
    if (m_out) m_out->cleanup();
    if (!m_finished) m_in->cleanup();
}

std::uint8_t TransitionFade::coverOpacity() const {
    if (m_duration <= 0) return 0;
    const float half = m_duration / 2;
    const float progress = m_elapsed < half ? m_elapsed / half : (m_duration - m_elapsed) / half;
    return static_cast<std::uint8_t>(std::clamp(progress, 0.0f, 1.0f) * 255.0f + 0.5f);
}

void TransitionFade::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    Scene* shown = m_elapsed < m_duration / 2 ? m_out.get() : m_in.get();
    if (shown) shown->visit(renderer, parentToWorld);
    m_cover->setOpacity(coverOpacity());
    m_cover->visit(renderer, parentToWorld);
}

}  // namespace eng
