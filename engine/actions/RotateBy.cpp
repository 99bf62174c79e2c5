/*
 * Turns the target by a fixed amount, counted from the rotation it has at each start. Repeated
 * runs therefore add up: 90 degrees run twice from 0 ends at 180.
 */
#include "engine/actions/RotateBy.h"

#include "engine/core/Node.h"

namespace eng {

RotateBy* RotateBy::create(float seconds, float degrees) { return createAutoreleased<RotateBy>(seconds, degrees); }

bool RotateBy::init(float seconds, float degrees) {
    m_turn = degrees;
    return initWithDuration(seconds);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
}

void RotateBy::update(float t) {
    if (Node* target = getTarget()) target->setRotation(lerp(m_start, m_start + m_turn, t));
}

}  // namespace eng
