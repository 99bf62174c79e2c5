#pragma once
#include "engine/actions/ActionInterval.h"

namespace eng {

/// Moves the target by `delta` (parent space) in `jumps` parabolic hops of `height` points.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float seconds, Point delta, float height, int jumps);
    bool init(float seconds, Point delta, float height, int jumps);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    /// Where the target is at progress t, from `m_start` by `m_delta`.
    Point placeAt(float t) const;

    Point m_delta;
    Point m_start;
    float m_height = 0;
    int m_jumps = 1;
};

}  // namespace eng
