#pragma once
#include <string>

#include "Classes/shell/Singleton.h"
#include "engine/base/Ref.h"

namespace eng {
class Animate;
}

/// Loads the game's animation packs at start-up and hands out their animations by name.
class AnimationEngine : public eng::Ref, public Singleton<AnimationEngine> {
public:
    /// Which set of packs loadAnimation loads.
    enum Kind { kGameAnimations = 1, kCoverAnimations = 2 };

    /// Created and initialised on first use; purge() releases it.
    static AnimationEngine* sharedEngine() { return getInstance(); }

    /// 1: the game's packs; 2: the cover's (none); anything else: nothing.
    void loadAnimation(int kind);
    /// The nine packs of the game in their fixed order, then the drop-item sheet.
    void loadGameAnimation();
    void loadCoverAnimation();

    /// A new animate action of a loaded animation. The name must have been loaded: a missing
    /// one is reported as a missing asset and gives nullptr.
    eng::Animate* getAnimateByName(const std::string& name) const;

    bool init();

private:
    friend class Singleton<AnimationEngine>;
    AnimationEngine() = default;
};
