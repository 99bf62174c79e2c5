/*
 * Builds a fade that ends at 0, the lowest opacity value.
 */
#include "engine/actions/FadeOut.h"

namespace eng {

FadeOut* FadeOut::create(float seconds) { return createAutoreleased<FadeOut>(seconds, std::uint8_t{0}); }

}  // namespace eng
