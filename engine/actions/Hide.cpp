/*
 * Hides the target in a single update; stopping the action does not show it again.
 */
#include "engine/actions/Hide.h"

#include "engine/core/Node.h"

namespace eng {

Hide* Hide::create() { return createAutoreleased<Hide>(); }

void Hide::update(float) {
    if (Node* target = getTarget()) target->setVisible(false);
}

}  // namespace eng
