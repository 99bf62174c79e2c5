/*
 * Interpolates opacity from a start value that startOpacity picks, so a subclass can ignore the
 * target's current opacity.
 */
#include "engine/actions/FadeTo.h"

#include <cmath>

#include "engine/core/Node.h"

namespace eng {

FadeTo* FadeTo::create(float seconds, std::uint8_t opacity) { return createAutoreleased<FadeTo>(seconds, opacity); }

bool FadeTo::init(float seconds, std::uint8_t opacity) {
    m_end = opacity;
    return initWithDuration(seconds);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = startOpacity(target->getOpacity());
}

void FadeTo::update(float t) {
    if (Node* target = getTarget()) {
        // Rounds to the nearest value, where a bare cast would cut: halfway from 0 to 255 is
        // 127.5, stored as 128.
        target->setOpacity(static_cast<std::uint8_t>(std::lround(lerp(m_start, m_end, t))));
    }
}

}  // namespace eng
