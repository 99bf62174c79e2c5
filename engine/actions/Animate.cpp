/*
 * Turns progress into a frame index and hands the target a frame only when that index changes.
 * Starting finds the target's frame display and notes the frame it shows; stopping may put that
 * frame back, then drops both pointers.
 */
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Animation.h"
#include "engine/actions/FrameDisplay.h"
#include "engine/base/KnownCast.h"
#include "engine/base/Log.h"
#include "engine/core/Node.h"

namespace eng {

Animate* Animate::create(Animation* animation) { return createAutoreleased<Animate>(animation); }

bool Animate::init(Animation* animation) {
    if (!animation) {
        logOnce("Animate: no animation");
        return false;
    }
    m_animation = animation;
    return initWithDuration(animation->getDuration());
}

Animate::~Animate() = default;

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_display = knownCast<FrameDisplay>(target);
    if (!m_display) logOnce("Animate: the target cannot show sprite frames");
    m_originalFrame = m_display ? m_display->getDisplayFrame() : nullptr;
    // No frame has index -1, so the first update shows one even if it is frame 0.
    m_shownIndex = -1;
}

void Animate::update(float t) {
    const int count = m_animation->getFrameCount();
    if (!m_display || count == 0) return;
    // Frame i is shown from i/count of the way on; the last one stays up to the end.
    const int index = std::min(count - 1, static_cast<int>(std::floor(t * static_cast<float>(count) + 1e-4f)));
    // With 4 frames, t = 0.5 gives index 2, and t = 1 gives 4, capped to 3.
    if (index == m_shownIndex) return;
    m_shownIndex = index;
    m_display->setDisplayFrame(m_animation->getFrames()[static_cast<std::size_t>(index)]);
}

void Animate::stop() {
    // If nothing was shown at the start, the last animation frame stays.
    if (m_display && m_animation->getRestoreOriginalFrame() && m_originalFrame) {
        m_display->setDisplayFrame(m_originalFrame);
    }
    m_display = nullptr;
    m_originalFrame = nullptr;
    ActionInterval::stop();
}

}  // namespace eng
