#pragma once
#include "engine/actions/ActionInterval.h"
#include "engine/base/Color.h"

namespace eng {

/// Changes the target's colour from its value at the start to `color`.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float seconds, Color3B color);
    bool init(float seconds, Color3B color);

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B m_end;
    Color3B m_start;
};

}  // namespace eng
