#pragma once
#include "engine/actions/FiniteTimeAction.h"
#include "engine/base/Geometry.h"

namespace eng {

/// An action that spreads its change over its duration: each step turns elapsed time into
/// progress in [0, 1] and hands it to `update`. The last step always applies progress 1, so
/// the end state is exact whatever the frame times were.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float getElapsed() const { return m_elapsed; }

protected:
    bool initWithDuration(float seconds);
    /// a → b at progress t, landing on b itself at t = 1.
    static float lerp(float a, float b, float t) { return t >= 1 ? b : a + (b - a) * t; }
    static Point lerp(Point a, Point b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)}; }

private:
    float m_elapsed = 0;
};

}  // namespace eng
