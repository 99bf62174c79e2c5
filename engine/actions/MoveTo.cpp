/*
 * Moves a node in a straight line to a fixed position, whatever its start.
 */
#include "engine/actions/MoveTo.h"

#include "engine/core/Node.h"

namespace eng {

MoveTo* MoveTo::create(float seconds, Point position) { return createAutoreleased<MoveTo>(seconds, position); }

bool MoveTo::init(float seconds, Point position) {
    m_end = position;
    return MoveBy::init(seconds, Point());
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Needs the m_start that the base call has just captured.
    m_delta = m_end - m_start;
}

void MoveTo::update(float t) {
    // Uses m_end itself, so no rounding from m_start + m_delta reaches the end position.
    if (Node* target = getTarget()) target->setPosition(lerp(m_start, m_end, t));
}

}  // namespace eng
