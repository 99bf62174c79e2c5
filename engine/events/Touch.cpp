/*
 * Tracks a touch's start, previous and current points; before any move all three are equal.
 */
#include "engine/events/Touch.h"

namespace eng {

bool Touch::init(int id, Point start) {
    m_id = id;
    m_start = m_previous = m_location = start;
    return true;
}

void Touch::moveTo(Point location) {
    m_previous = m_location;
    m_location = location;
}

}  // namespace eng
