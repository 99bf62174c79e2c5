#pragma once
#include <functional>

#include "engine/actions/ActionInstant.h"

namespace eng {

/// Calls a function once, when reached. The function may stop this action or remove the target.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    bool init(std::function<void()> function);

    void update(float t) override;

private:
    std::function<void()> m_function;
};

}  // namespace eng
