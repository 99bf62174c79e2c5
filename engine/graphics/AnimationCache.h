#pragma once
#include <string>
#include <unordered_map>

#include "engine/actions/Animation.h"
#include "engine/base/RefPtr.h"

namespace eng {

/// Frame animations by name (the animation packs fill it); the cache holds one reference each.
class AnimationCache {
public:
    static AnimationCache& shared();

    /// Adds or replaces the animation under the name.
    void addAnimation(Animation* animation, const std::string& name);
    void removeAnimationByName(const std::string& name);
    void removeAllAnimations() { m_animations.clear(); }
    /// The animation, or null when none has the name (callers that need it report the gap).
    Animation* animationByName(const std::string& name) const;
    bool hasAnimation(const std::string& name) const { return m_animations.count(name) != 0; }
    std::size_t count() const { return m_animations.size(); }

private:
    AnimationCache() = default;

    std::unordered_map<std::string, RefPtr<Animation>> m_animations;
};

}  // namespace eng
