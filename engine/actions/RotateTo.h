#pragma once
#include "engine/actions/ActionInterval.h"

namespace eng {

/// Turns the target to `degrees` (clockwise) the short way round, ending at exactly `degrees`.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float seconds, float degrees);
    bool init(float seconds, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float m_end = 0;
    float m_start = 0;
    float m_turn = 0;
};

}  // namespace eng
