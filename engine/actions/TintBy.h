#pragma once
#include "engine/actions/ActionInterval.h"
#include "engine/base/Color.h"

namespace eng {

/// Adds signed amounts to the target's colour channels (the result is kept within 0..255).
class TintBy : public ActionInterval {
public:
    static TintBy* create(float seconds, int deltaRed, int deltaGreen, int deltaBlue);
    bool init(float seconds, int deltaRed, int deltaGreen, int deltaBlue);

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    int m_delta[3] = {0, 0, 0};
    Color3B m_start;
};

}  // namespace eng
