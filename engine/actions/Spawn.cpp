/*
 * Starts all its actions together and gives each its own progress, computed from the common time,
 * until its length is used up. The running flags are shared by update and stop, so an action that
 * has already ended is not stopped again.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace eng {

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) { return createAutoreleased<Spawn>(actions); }

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create({first, second});
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            logOnce("Spawn: null action dropped");
            continue;
        }
        m_actions.emplace_back(action);
        longest = std::max(longest, action->getDuration());
    }
    if (m_actions.size() < 2) logOnce("Spawn: fewer than two actions");
    // Sized after null entries are dropped, so an index means the same action in both lists.
    m_running.assign(m_actions.size(), false);
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        m_actions[i]->startWithTarget(target);
        m_running[i] = true;
    }
}

void Spawn::update(float t) {
    const float now = t * getDuration();
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        if (!getTarget()) return;  // a call-back stopped this spawn
        if (!m_running[i]) continue;
        FiniteTimeAction* action = m_actions[i].get();
        const float length = action->getDuration();
        // With actions of 1 s and 2 s, t = 0.5 gives now = 1: the first ends and the second is
        // half way. A zero length counts as finished, which also avoids dividing by it.
        const float local = (t >= 1 || length <= 0) ? 1.0f : std::min(1.0f, now / length);
        if (local < 1) {
            action->update(local);
            continue;
        }
        // Cleared before the final update, because a call-back run there may call stop(), which
        // would otherwise stop this action too.
        m_running[i] = false;
        action->update(1);
        action->stop();
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        if (m_running[i]) m_actions[i]->stop();
        m_running[i] = false;
    }
    ActionInterval::stop();
}

}  // namespace eng
