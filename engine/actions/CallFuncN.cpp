#include "engine/actions/CallFuncN.h"

namespace eng {

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) { return createAutoreleased<CallFuncN>(std::move(function)); }

bool CallFuncN::init(std::function<void(Node*)> function) {
    m_function = std::move(function);
    return true;
}

void CallFuncN::update(float) {
    // Called through a copy: the call may drop the last reference to this action.
    Node* target = getTarget();
    if (auto call = m_function; call && target) call(target);
}

}  // namespace eng
