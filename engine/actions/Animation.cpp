/*
 * Stores each frame twice, at matching indexes: as a retained owner and as a typed pointer.
 */
#include "engine/actions/Animation.h"

namespace eng {

Animation* Animation::create() { return createAutoreleased<Animation>(); }

void Animation::addFrame(Ref* owner, SpriteFrame* frame) {
    m_owners.emplace_back(owner);
    m_frames.push_back(frame);
}

}  // namespace eng
