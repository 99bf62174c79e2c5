/*
 * Creates a wait: its update does nothing, only its duration counts.
 */
#include "engine/actions/DelayTime.h"

namespace eng {

DelayTime* DelayTime::create(float seconds) { return createAutoreleased<DelayTime>(seconds); }

}  // namespace eng
