/*
 * Holds animations by name and hands out borrowed pointers, so a caller keeping one past its
 * removal or replacement needs its own reference.
 */
#include "engine/graphics/AnimationCache.h"

namespace eng {

AnimationCache& AnimationCache::shared() {
    static AnimationCache cache;
    return cache;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    // A null animation leaves any existing entry in place.
    if (animation) m_animations[name] = animation;
}

void AnimationCache::removeAnimationByName(const std::string& name) { m_animations.erase(name); }

Animation* AnimationCache::animationByName(const std::string& name) const {
    auto found = m_animations.find(name);
    return found == m_animations.end() ? nullptr : found->second.get();
}

}  // namespace eng
