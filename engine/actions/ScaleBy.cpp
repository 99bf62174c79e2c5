/*
 * Reuses ScaleTo's interpolation, but works out the end scales from the target at each start.
 */
#include "engine/actions/ScaleBy.h"

namespace eng {

ScaleBy* ScaleBy::create(float seconds, float factor) { return create(seconds, factor, factor); }

ScaleBy* ScaleBy::create(float seconds, float factorX, float factorY) {
    return createAutoreleased<ScaleBy>(seconds, factorX, factorY);
}

bool ScaleBy::init(float seconds, float factorX, float factorY) {
    m_factorX = factorX;
    m_factorY = factorY;
    return ScaleTo::init(seconds, factorX, factorY);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Must follow the base call, which reads the start scales: 1.5 with a factor of 2 ends at 3.
    m_endX = m_startX * m_factorX;
    m_endY = m_startY * m_factorY;
}

}  // namespace eng
