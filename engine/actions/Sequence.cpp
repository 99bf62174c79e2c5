/*
 * Plays finite actions in order on one time line. init records where each begins, and update walks
 * on from the first unfinished action, starting, advancing and ending actions as time passes. Each
 * is started only when its turn comes, so it sees the target as the one before left it. The
 * position is kept between updates, so time can only run forward until the next start.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace eng {
namespace {

// Keeps a boundary that float sums land a hair short of from holding the next action back.
constexpr float kTimeTolerance = 1e-5f;

}  // namespace

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Sequence>(actions);
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create({first, second});
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    float total = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            logOnce("Sequence: null action dropped");
            continue;
        }
        m_actions.emplace_back(action);
        // Durations of 1, 2 and 0.5 give starts of 0, 1 and 3 and a total of 3.5.
        m_starts.push_back(total);
        total += action->getDuration();
    }
    if (m_actions.size() < 2) logOnce("Sequence: fewer than two actions");
    return initWithDuration(total);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::update(float t) {
    const float now = t * getDuration();
    while (m_current < m_actions.size()) {
        Node* target = getTarget();
        if (!target) return;  // a call-back stopped this sequence
        FiniteTimeAction* action = m_actions[m_current].get();
        if (!m_currentStarted) {
            action->startWithTarget(target);
            m_currentStarted = true;
        }
        const float start = m_starts[m_current];
        const float length = action->getDuration();
        // At t = 1 this is skipped, so all remaining actions get their end state in this call,
        // whatever rounding did to the sums.
        if (t < 1 && now + kTimeTolerance < start + length) {
            action->update(length > 0 ? std::max(0.0f, now - start) / length : 1.0f);
            return;
        }
        // Advance first: the action's end may run a call-back that stops or restarts us.
        ++m_current;
        m_currentStarted = false;
        action->update(1);
        action->stop();
    }
}

void Sequence::stop() {
    // Only an action that has started and not yet ended is stopped; later ones never began.
    if (m_current < m_actions.size() && m_currentStarted) m_actions[m_current]->stop();
    m_currentStarted = false;
    ActionInterval::stop();
}

}  // namespace eng
