/*
 * Interpolates the x and y scales separately from the target's values at the start to the given
 * end values.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/core/Node.h"

namespace eng {

ScaleTo* ScaleTo::create(float seconds, float scale) { return create(seconds, scale, scale); }

ScaleTo* ScaleTo::create(float seconds, float scaleX, float scaleY) {
    return createAutoreleased<ScaleTo>(seconds, scaleX, scaleY);
}

bool ScaleTo::init(float seconds, float scaleX, float scaleY) {
    m_endX = scaleX;
    m_endY = scaleY;
    return initWithDuration(seconds);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at the start and not at creation, so changes made to the target in between count.
    // ScaleBy derives its end scales from these.
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    target->setScaleX(lerp(m_startX, m_endX, t));
    target->setScaleY(lerp(m_startY, m_endY, t));
}

}  // namespace eng
