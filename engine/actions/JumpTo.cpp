/*
 * Aims the hops at a fixed position by working out the delta when the action starts.
 */
#include "engine/actions/JumpTo.h"

#include "engine/core/Node.h"

namespace eng {

JumpTo* JumpTo::create(float seconds, Point position, float height, int jumps) {
    return createAutoreleased<JumpTo>(seconds, position, height, jumps);
}

bool JumpTo::init(float seconds, Point position, float height, int jumps) {
    m_end = position;
    // The delta is a placeholder until the start position is known.
    return JumpBy::init(seconds, Point(), height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Must follow the base call, which sets m_start.
    m_delta = m_end - m_start;
}

void JumpTo::update(float t) {
    if (Node* target = getTarget()) target->setPosition(t >= 1 ? m_end : placeAt(t));
}

}  // namespace eng
