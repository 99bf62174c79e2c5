#pragma once
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Classes/shell/Singleton.h"

namespace eng {
class Animate;
class FiniteTimeAction;
}

/// One animation of a pack, as written in the file. The flips only matter to getSequence.
struct Animate {
    std::string name;
    float delay = 0;  // seconds per frame
    bool flipX = false;
    bool flipY = false;
    std::vector<std::string> spriteFrames;  // frame names in playing order
};

/// Loads animation packs: XML files naming the sprite sheets they need and the frame
/// animations built from them. Animations go to the engine's animation cache under their names.
///
/// Pack elements, matched by name wherever they sit: <plist> a sheet (relative to the pack),
/// <animation> starts a record that the following <name>, <delay>, <flipX>, <flipY> and
/// <spriteFrame> elements fill. Flips are true only for the exact text "true".
class AnimatePacker : public Singleton<AnimatePacker> {
public:
    /// Loads the pack's sheets into the sprite-frame cache, then caches its animations.
    /// A name already cached by an earlier pack is replaced. An unreadable pack loads nothing.
    void loadAnimations(const std::string& path);
    /// Unloads what `loadAnimations(path)` loaded: the sheets' frames and the pack's animations.
    void freeAnimations(const std::string& path);

    /// A new animate action of the cached animation, or nullptr when the name is not cached.
    eng::Animate* getAnimate(const std::string& name) const;
    /// Flip x, flip y (from the pack), then the animation; nullptr when the name is not cached.
    eng::FiniteTimeAction* getSequence(const std::string& name) const;

    /// Folds at least two actions into nested pairs, left to right: (((a1, a2), a3), ...).
    static eng::FiniteTimeAction* createSequence(const std::vector<eng::FiniteTimeAction*>& actions);
    /// The same over an argument list that ends with nullptr: createSequence(a, b, c, nullptr).
    template <class... Actions>
    static eng::FiniteTimeAction* createSequence(eng::FiniteTimeAction* first, Actions... rest) {
        return createSequence(untilNull({first, rest...}));
    }

    /// The record stored under the name by the latest pack defining it; nullptr when none did.
    const Animate* findAnimate(const std::string& name) const;
    /// Sheet names of the pack loaded as `path`, in file order.
    const std::vector<std::string>* sheetsOfPack(const std::string& path) const;
    /// Animation names the pack loaded as `path` defines; nullptr when it was not loaded.
    const std::set<std::string>* namesOfPack(const std::string& path) const;

private:
    friend class Singleton<AnimatePacker>;
    AnimatePacker() = default;

    static std::vector<eng::FiniteTimeAction*> untilNull(std::initializer_list<eng::FiniteTimeAction*> actions);

    std::map<std::string, Animate> m_animates;
    std::map<std::string, std::vector<std::string>> m_sheetsOfPack;
    std::map<std::string, std::set<std::string>> m_namesOfPack;
};
