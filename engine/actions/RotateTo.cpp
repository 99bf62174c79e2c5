/*
 * Turns the target to a fixed angle, choosing the direction when the action starts.
 */
#include "engine/actions/RotateTo.h"

#include <cmath>

#include "engine/core/Node.h"

namespace eng {

RotateTo* RotateTo::create(float seconds, float degrees) { return createAutoreleased<RotateTo>(seconds, degrees); }

bool RotateTo::init(float seconds, float degrees) {
    m_end = degrees;
    return initWithDuration(seconds);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
    // From 350 to 10 the difference of -340 becomes 20, so the turn runs up to 370; update then
    // sets 10 itself at the end.
    m_turn = std::remainder(m_end - m_start, 360.0f);  // in [-180, 180]
}

void RotateTo::update(float t) {
    if (Node* target = getTarget()) target->setRotation(t >= 1 ? m_end : m_start + m_turn * t);
}

}  // namespace eng
