/*
 * Turns a step of whatever length into one update at progress 1.
 */
#include "engine/actions/ActionInstant.h"

namespace eng {

void ActionInstant::step(float) { update(1); }

}  // namespace eng
