/*
 * Drives an interval action through its own step and starts it again on the same target each time
 * it reports done. It does not finish by itself; stop ends the inner action first and then this
 * one.
 */
#include "engine/actions/RepeatForever.h"

#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"

namespace eng {

RepeatForever* RepeatForever::create(ActionInterval* action) { return createAutoreleased<RepeatForever>(action); }

bool RepeatForever::init(ActionInterval* action) {
    if (!action) {
        logOnce("RepeatForever: no action to repeat");
        return false;
    }
    m_inner = action;
    return true;
}

RepeatForever::~RepeatForever() = default;

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    m_inner->step(dt);
    if (!getTarget() || !m_inner->isDone()) return;
    // At most one restart per frame, even for a round shorter than the frame.
    const float carry = m_inner->getElapsed() - m_inner->getDuration();
    m_inner->stop();
    m_inner->startWithTarget(getTarget());
    // A 0.5 s round that reached 0.6 s puts the next one at 0.1 s. A leftover of a whole round or
    // more is dropped.
    if (carry > 0 && carry < m_inner->getDuration()) m_inner->step(carry);
}

void RepeatForever::update(float t) { m_inner->update(t); }

void RepeatForever::stop() {
    m_inner->stop();
    Action::stop();
}

}  // namespace eng
