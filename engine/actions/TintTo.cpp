/*
 * Blends each colour channel from the value read at the start to the end colour.
 */
#include "engine/actions/TintTo.h"

#include <cmath>

#include "engine/core/Node.h"

namespace eng {
namespace {

// Rounds to the nearest whole value: from 0 to 255 at t = 0.5 the 127.5 becomes 128. From t = 1 on
// the end value is used directly, so progress beyond 1 does not overshoot.
std::uint8_t channel(float a, float b, float t) {
    return static_cast<std::uint8_t>(std::lround(t >= 1 ? b : a + (b - a) * t));
}

}  // namespace

TintTo* TintTo::create(float seconds, Color3B color) { return createAutoreleased<TintTo>(seconds, color); }

bool TintTo::init(float seconds, Color3B color) {
    m_end = color;
    return initWithDuration(seconds);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getColor();
}

void TintTo::update(float t) {
    if (Node* target = getTarget()) {
        target->setColor({channel(m_start.r, m_end.r, t), channel(m_start.g, m_end.g, t),
                          channel(m_start.b, m_end.b, t)});
    }
}

}  // namespace eng
