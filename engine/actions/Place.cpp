/*
 * Moves the target to the stored point in a single assignment, and does nothing when no target is
 * set.
 */
#include "engine/actions/Place.h"

#include "engine/core/Node.h"

namespace eng {

Place* Place::create(Point position) { return createAutoreleased<Place>(position); }

bool Place::init(Point position) {
    m_position = position;
    return true;
}

void Place::update(float) {
    if (Node* target = getTarget()) target->setPosition(m_position);
}

}  // namespace eng
