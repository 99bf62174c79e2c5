#include "engine/actions/ActionInterval.h"

namespace eng {
namespace {

// Frame times are floats: nine steps of 1/45 s must complete a 0.2 s action, not miss it by
// a rounding error and take a tenth frame.
constexpr float kTimeTolerance = 1e-5f;

}  // namespace

bool ActionInterval::initWithDuration(float seconds) {
    setDuration(seconds);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0;
}

void ActionInterval::step(float dt) {
    m_elapsed += dt;
    update(isDone() ? 1.0f : m_elapsed / getDuration());
}

bool ActionInterval::isDone() const { return m_elapsed + kTimeTolerance >= getDuration(); }

}  // namespace eng
