#pragma once
#include "engine/actions/MoveBy.h"

namespace eng {

/// Moves the target to `position` (parent space), ending exactly there.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float seconds, Point position);
    bool init(float seconds, Point position);

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Point m_end;
};

}  // namespace eng
