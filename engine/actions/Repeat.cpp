/*
 * Plays one inner action several times by mapping overall progress onto rounds of that action's
 * length. Starting begins the first round, update ends each round that is due and begins the next,
 * and stop ends a round still under way.
 */
#include "engine/actions/Repeat.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace eng {
namespace {

constexpr float kTimeTolerance = 1e-5f;

}  // namespace

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return createAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        logOnce("Repeat: no action to repeat");
        return false;
    }
    m_inner = action;
    m_times = times;
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_completed = 0;
    m_innerRunning = m_times > 0;
    if (m_innerRunning) m_inner->startWithTarget(target);
}

void Repeat::update(float t) {
    const float length = m_inner->getDuration();
    const float now = t * getDuration();
    // A long frame may end several rounds: with three rounds of 1 s and t = 0.8, now is 2.4, so
    // two rounds end and the third gets 0.4.
    while (m_completed < m_times && getTarget()) {
        const float roundStart = length * static_cast<float>(m_completed);
        if (t < 1 && now + kTimeTolerance < roundStart + length) {
            m_inner->update(std::max(0.0f, now - roundStart) / length);
            return;
        }
        ++m_completed;
        // Cleared before the final update, since a call-back run there may call stop(), which must
        // leave the inner stop to this loop.
        m_innerRunning = false;
        m_inner->update(1);
        m_inner->stop();
        if (m_completed < m_times && getTarget()) {
            m_inner->startWithTarget(getTarget());
            m_innerRunning = true;
        }
    }
}

void Repeat::stop() {
    if (m_innerRunning) m_inner->stop();
    m_innerRunning = false;
    ActionInterval::stop();
}

}  // namespace eng
