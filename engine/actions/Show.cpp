/*
 * Makes the target visible when updated; without a target nothing happens.
 */
#include "engine/actions/Show.h"

#include "engine/core/Node.h"

namespace eng {

Show* Show::create() { return createAutoreleased<Show>(); }

void Show::update(float) {
    if (Node* target = getTarget()) target->setVisible(true);
}

}  // namespace eng
