/*
 * Builds a fade that ends at 255, the highest opacity value.
 */
#include "engine/actions/FadeIn.h"

namespace eng {

FadeIn* FadeIn::create(float seconds) { return createAutoreleased<FadeIn>(seconds, std::uint8_t{255}); }

}  // namespace eng
