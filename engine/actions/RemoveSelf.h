#pragma once
#include "engine/actions/ActionInstant.h"

namespace eng {

/// Removes the target from its parent (with cleanup unless asked otherwise).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);

    void update(float t) override;

private:
    bool m_cleanup = true;
};

}  // namespace eng
