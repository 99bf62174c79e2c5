#pragma once
#include <functional>

#include "engine/actions/ActionInstant.h"

namespace eng {

/// Calls a function with the target once, when reached. The function may stop this action or remove the target.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> function);
    bool init(std::function<void(Node*)> function);

    void update(float t) override;

private:
    std::function<void(Node*)> m_function;
};

}  // namespace eng
