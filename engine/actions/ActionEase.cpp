/*
 * Passes start, progress and stop on to an inner action, changing only the progress value on the
 * way.
 */
#include "engine/actions/ActionEase.h"

#include "engine/base/Log.h"

namespace eng {

bool ActionEase::init(ActionInterval* inner) {
    if (!inner) {
        logOnce("ActionEase: no action to ease");
        return false;
    }
    m_inner = inner;
    return initWithDuration(inner->getDuration());
}

ActionEase::~ActionEase() = default;

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

// Progress 1 skips the curve, so a curve that only comes near 1 still ends exactly.
void ActionEase::update(float t) { m_inner->update(t >= 1 ? 1.0f : ease(t)); }

void ActionEase::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

}  // namespace eng
