#pragma once
#include <string>

#include "Classes/shell/Singleton.h"
#include "engine/base/Geometry.h"
#include "engine/core/Node.h"

namespace eng {
class Action;
class Animation;
class FiniteTimeAction;
class Sprite;
}

/// Ready-made actions: the card flip of the reward cards, the coin jump to the wallet,
/// rocking and bouncing. Every operation returns a new action for the caller to run.
class ActionTools : public eng::Node, public Singleton<ActionTools> {
public:
    /// Tags of a card's two faces (children of the node createCard returns).
    enum CardFace { kCardFront = 1, kCardBack = 2 };

    /// A node with the front image (tag 1) and, above it, the back image (tag 2), mirrored
    /// and hidden. Each image is a file name or, when no such file exists, a sprite frame name.
    eng::Node* createCard(const std::string& front, const std::string& back);
    /// A half-turn of a card from createCard, to run on the card; the face swaps at mid-turn.
    /// With `grow` the card swells to 1.5 while turning and settles back to 1.0.
    eng::FiniteTimeAction* cardFlip(eng::Node* card, bool grow);
    /// Mid-turn of cardFlip: hides a visible back; otherwise shows it and mirrors the front.
    void flip2midCallback(eng::Node* card);

    /// A coin bursting out and flying to `target` (in the coin's parent space), after a random
    /// pause under 1 s so that coins started together spread out; `callback` (may be null) runs last.
    eng::FiniteTimeAction* jumpGold(eng::Point target, eng::FiniteTimeAction* callback);
    /// Rocking left and right with a rest, forever.
    eng::Action* rockLR();
    /// Stretching hop up and squashing drop, forever.
    eng::Action* jumpStart();
    /// An animation of "ui/start1.png" to "ui/start7.png", `delay` seconds per frame; `restore`
    /// puts the sprite's previous frame back at the end. The name and the numbers are unused.
    eng::Animation* getAnimationFromFile(const std::string& name, int first, int second, float delay,
                                         bool restore);

    bool init() override;

private:
    friend class Singleton<ActionTools>;
    ActionTools() = default;
};
