/*
 * Adds parabolic hops to a straight move from the position captured at the start.
 */
#include "engine/actions/JumpBy.h"

#include <cmath>

#include "engine/core/Node.h"

namespace eng {

JumpBy* JumpBy::create(float seconds, Point delta, float height, int jumps) {
    return createAutoreleased<JumpBy>(seconds, delta, height, jumps);
}

bool JumpBy::init(float seconds, Point delta, float height, int jumps) {
    m_delta = delta;
    m_height = height;
    // At least one hop, so zero or negative counts still jump.
    m_jumps = jumps > 0 ? jumps : 1;
    return initWithDuration(seconds);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

Point JumpBy::placeAt(float t) const {
    if (t >= 1) return m_start + m_delta;
    // Progress within the current hop: with 2 jumps, t = 0.25 gives 0.5, the top, where 4 * 0.5 *
    // 0.5 lifts by the full height.
    const float hop = std::fmod(t * static_cast<float>(m_jumps), 1.0f);
    const float lift = m_height * 4 * hop * (1 - hop);
    return {m_start.x + m_delta.x * t, m_start.y + m_delta.y * t + lift};
}

void JumpBy::update(float t) {
    if (Node* target = getTarget()) target->setPosition(placeAt(t));
}

}  // namespace eng
