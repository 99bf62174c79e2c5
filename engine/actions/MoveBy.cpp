/*
 * Moves a node in a straight line from the position captured at the start.
 */
#include "engine/actions/MoveBy.h"

#include "engine/core/Node.h"

namespace eng {

MoveBy* MoveBy::create(float seconds, Point delta) { return createAutoreleased<MoveBy>(seconds, delta); }

bool MoveBy::init(float seconds, Point delta) {
    m_delta = delta;
    return initWithDuration(seconds);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void MoveBy::update(float t) {
    // Works from m_start, not the current position, so rounding does not build up over the frames.
    if (Node* target = getTarget()) target->setPosition(lerp(m_start, m_start + m_delta, t));
}

}  // namespace eng
