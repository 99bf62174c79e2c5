/*
 * Shifts each colour channel by a signed amount that grows with progress. Every update works from
 * the colour read at the start, so rounding and clamping do not build up from frame to frame.
 */
#include "engine/actions/TintBy.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace eng {
namespace {

std::uint8_t shifted(std::uint8_t start, int delta, float t) {
    // The sum is made in a wider type than a byte, so it cannot wrap before the clamp: 250 + 20 is
    // held at 255 and 10 - 30 at 0.
    const long value = std::lround(static_cast<float>(start) + static_cast<float>(delta) * std::min(t, 1.0f));
    return static_cast<std::uint8_t>(std::clamp(value, 0L, 255L));
}

}  // namespace

TintBy* TintBy::create(float seconds, int deltaRed, int deltaGreen, int deltaBlue) {
    return createAutoreleased<TintBy>(seconds, deltaRed, deltaGreen, deltaBlue);
}

bool TintBy::init(float seconds, int deltaRed, int deltaGreen, int deltaBlue) {
    m_delta[0] = deltaRed;
    m_delta[1] = deltaGreen;
    m_delta[2] = deltaBlue;
    return initWithDuration(seconds);
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getColor();
}

void TintBy::update(float t) {
    if (Node* target = getTarget()) {
        target->setColor({shifted(m_start.r, m_delta[0], t), shifted(m_start.g, m_delta[1], t),
                          shifted(m_start.b, m_delta[2], t)});
    }
}

}  // namespace eng
