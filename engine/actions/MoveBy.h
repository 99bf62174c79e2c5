#pragma once
#include "engine/actions/ActionInterval.h"

namespace eng {

/// Moves the target by `delta` points (parent space) from where it is when the action starts.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float seconds, Point delta);
    bool init(float seconds, Point delta);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Point m_delta;
    Point m_start;
};

}  // namespace eng
