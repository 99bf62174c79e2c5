#pragma once
#include "engine/actions/ActionInterval.h"

namespace eng {

/// Turns the target by `degrees` (clockwise; may exceed a full turn).
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float seconds, float degrees);
    bool init(float seconds, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float m_turn = 0;
    float m_start = 0;
};

}  // namespace eng
