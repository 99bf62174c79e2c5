/*
 * Sets the target's horizontal flip flag through the Flippable interface, in a single update.
 */
#include "engine/actions/FlipX.h"

#include "engine/actions/Flippable.h"
#include "engine/base/Log.h"
#include "engine/core/Node.h"

namespace eng {

FlipX* FlipX::create(bool flipped) { return createAutoreleased<FlipX>(flipped); }

bool FlipX::init(bool flipped) {
    m_flipped = flipped;
    return true;
}

void FlipX::update(float) {
    // The cast also gives null for a null target, so that case is logged too.
    if (auto* flippable = dynamic_cast<Flippable*>(getTarget())) {
        flippable->setFlipX(m_flipped);
    } else {
        logOnce("FlipX: the target cannot be mirrored");
    }
}

}  // namespace eng
