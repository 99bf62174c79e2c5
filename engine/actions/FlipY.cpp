/*
 * Sets the target's vertical flip flag through the Flippable interface, in a single update.
 */
#include "engine/actions/FlipY.h"

#include "engine/actions/Flippable.h"
#include "engine/base/Log.h"
#include "engine/core/Node.h"

namespace eng {

FlipY* FlipY::create(bool flipped) { return createAutoreleased<FlipY>(flipped); }

bool FlipY::init(bool flipped) {
    m_flipped = flipped;
    return true;
}

void FlipY::update(float) {
    // Without a target the cast yields null as well and takes the logging branch.
    if (auto* flippable = dynamic_cast<Flippable*>(getTarget())) {
        flippable->setFlipY(m_flipped);
    } else {
        logOnce("FlipY: the target cannot be mirrored");
    }
}

}  // namespace eng
