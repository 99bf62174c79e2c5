#pragma once
#include "engine/actions/JumpBy.h"

namespace eng {

/// Hops the target to `position` (parent space), ending exactly there.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float seconds, Point position, float height, int jumps);
    bool init(float seconds, Point position, float height, int jumps);

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Point m_end;
};

}  // namespace eng
