/*
 * Detaches the target from its parent when updated, passing on the cleanup choice fixed at
 * creation; without a target nothing happens.
 */
#include "engine/actions/RemoveSelf.h"

#include "engine/core/Node.h"

namespace eng {

RemoveSelf* RemoveSelf::create(bool cleanup) { return createAutoreleased<RemoveSelf>(cleanup); }

bool RemoveSelf::init(bool cleanup) {
    m_cleanup = cleanup;
    return true;
}

void RemoveSelf::update(float) {
    if (Node* target = getTarget()) target->removeFromParentAndCleanup(m_cleanup);
}

}  // namespace eng
