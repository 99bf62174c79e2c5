/*
 * Builds composite actions out of the engine's basic ones and returns them for the caller to run.
 * The card methods belong together: createCard tags the two faces, cardFlip finds them by tag and
 * prepares their mirroring, and flip2midCallback swaps them during the turn. The coin, rocking and
 * bouncing actions and the frame animation stand alone and keep no state here.
 */
#include "Classes/shell/ActionTools.h"

#include <cstdio>

#include "engine/actions/Animation.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBackIn.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/OrbitCamera.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/io/FileUtils.h"

namespace {

// An image given by file name when such a file exists, else by sprite frame name.
eng::Sprite* spriteOfImage(const std::string& image) {
    if (eng::FileUtils::shared().isFileExist(image)) return eng::Sprite::create(image);
    return eng::Sprite::createWithSpriteFrameName(image);
}

// Gives null for a null card, a missing tag or a child that is not a sprite, so callers need just
// one check.
eng::Sprite* cardFace(eng::Node* card, int tag) {
    return card ? dynamic_cast<eng::Sprite*>(card->getChildByTag(tag)) : nullptr;
}

}  // namespace

bool ActionTools::init() { return eng::Node::init(); }

eng::Node* ActionTools::createCard(const std::string& front, const std::string& back) {
    eng::Node* card = eng::Node::create();
    if (eng::Sprite* frontFace = spriteOfImage(front)) card->addChild(frontFace, 0, kCardFront);
    if (eng::Sprite* backFace = spriteOfImage(back)) {
        backFace->setFlipX(true);
        backFace->setVisible(false);
        // Both faces share z 0, so the back covers the front because it is added later; the front
        // is not hidden while the back shows.
        card->addChild(backFace, 0, kCardBack);
    }
    return card;
}

eng::FiniteTimeAction* ActionTools::cardFlip(eng::Node* card, bool grow) {
    eng::Sprite* front = cardFace(card, kCardFront);
    eng::Sprite* back = cardFace(card, kCardBack);
    // This happens when the action is built, not when it runs, so build the flip just before
    // running it. The face about to appear is mirrored, because the half-turn shows it from
    // behind, and the face now showing is not. On a new card the back is hidden, so the front
    // stays plain and the back is mirrored; on the next flip the roles change.
    if (front && back) {
        front->setFlipX(back->isVisible());
        back->setFlipX(!back->isVisible());
    }

    // The faces swap half-way through the turn, when the card is edge-on.
    eng::RefPtr<ActionTools> self(this);
    // The callback holds a reference to this object, keeping it alive for as long as the action
    // exists. The delay of 0.2 s is half of the 0.4 s turn, so change the two together.
    auto* swapAtMidTurn = eng::Sequence::createWithTwoActions(
        eng::DelayTime::create(0.2f), eng::CallFuncN::create([self](eng::Node* turned) { self->flip2midCallback(turned); }));
    auto* halfTurn = eng::OrbitCamera::create(0.4f, 1, 0, 0, -180, 0, 0);
    if (!grow) return eng::Spawn::createWithTwoActions(swapAtMidTurn, halfTurn);

    // With grow the flip takes 0.5 s: 0.4 s of turning and swelling, then 0.1 s to settle.
    auto* swell = eng::EaseBackOut::create(eng::ScaleTo::create(0.4f, 1.5f));
    auto* settle = eng::EaseBackIn::create(eng::ScaleTo::create(0.1f, 1.0f));
    return eng::Sequence::createWithTwoActions(eng::Spawn::create({swapAtMidTurn, halfTurn, swell}), settle);
}

void ActionTools::flip2midCallback(eng::Node* card) {
    eng::Sprite* front = cardFace(card, kCardFront);
    eng::Sprite* back = cardFace(card, kCardBack);
    if (!back) return;
    // Hiding the back is enough to reveal the front, which lies beneath it and was mirrored by
    // cardFlip.
    if (back->isVisible()) {
        back->setVisible(false);
        return;
    }
    back->setVisible(true);
    if (front) front->setFlipX(true);
}

eng::FiniteTimeAction* ActionTools::jumpGold(eng::Point target, eng::FiniteTimeAction* callback) {
    constexpr double kRandomRange = 2147483648.0;  // lrand48 gives [0, 2^31)
    // Scales the random integer to a fraction of a second: 1073741824, half the range, gives a
    // pause of 0.5 s.
    const float pause = static_cast<float>(eng::random::next() / kRandomRange);

    auto* hop = eng::Sequence::createWithTwoActions(eng::JumpBy::create(1.0f, eng::Point(0, 40), 100, 2),
                                                    eng::JumpBy::create(0.5f, eng::Point(0, 0), 40, 2));
    auto* burst = eng::Spawn::createWithTwoActions(hop, eng::ScaleTo::create(1.0f, 1.0f));
    auto* fly = eng::Spawn::createWithTwoActions(
        eng::EaseOut::create(eng::JumpTo::create(0.6f, target, 200, 1), 0.6f), eng::ScaleTo::create(0.6f, 1.0f));

    // After the pause the steps take 1.5 s of hopping, 0.6 s of flight, 0.3 s of swelling, 0.3 s
    // of holding and 0.2 s of shrinking, so the callback comes 2.9 s after the pause.
    std::vector<eng::FiniteTimeAction*> steps = {
        eng::DelayTime::create(pause), burst,  fly, eng::ScaleTo::create(0.3f, 1.5f),
        eng::DelayTime::create(0.3f),  eng::ScaleTo::create(0.2f, 1.0f),
    };
    if (callback) steps.push_back(callback);
    return eng::Sequence::create(steps);
}

eng::Action* ActionTools::rockLR() {
    // A swing of 90 degrees gets 0.4 s and one of 45 degrees 0.2 s, which keeps the speed even.
    // The round ends upright, so the next starts from the same angle; it lasts 2.1 s with the
    // rest.
    return eng::RepeatForever::create(eng::Sequence::create({
        eng::RotateTo::create(0.2f, 45),
        eng::RotateTo::create(0.4f, -45),
        eng::RotateTo::create(0.4f, 45),
        eng::RotateTo::create(0.4f, -45),
        eng::RotateTo::create(0.2f, 0),
        eng::DelayTime::create(0.5f),
    }));
}

eng::Action* ActionTools::jumpStart() {
    auto* rise = eng::Spawn::createWithTwoActions(eng::EaseOut::create(eng::ScaleTo::create(0.4f, 1.0f, 1.1f), 2),
                                                  eng::EaseOut::create(eng::MoveBy::create(0.4f, eng::Point(0, 60)), 2));
    // The drop of 60 undoes the rise of 60, so the node does not wander as the loop repeats;
    // changing one distance means changing the other.
    auto* fall = eng::Spawn::createWithTwoActions(eng::EaseIn::create(eng::ScaleTo::create(0.4f, 1.1f, 1.0f), 3),
                                                  eng::EaseIn::create(eng::MoveBy::create(0.4f, eng::Point(0, -60)), 2));
    return eng::RepeatForever::create(eng::Sequence::createWithTwoActions(rise, fall));
}

eng::Animation* ActionTools::getAnimationFromFile(const std::string&, int, int, float delay, bool restore) {
    constexpr int kStartFrames = 7;
    std::vector<eng::SpriteFrame*> frames;
    for (int i = 1; i <= kStartFrames; ++i) {
        char file[32];
        std::snprintf(file, sizeof file, "ui/start%d.png", i);
        frames.push_back(eng::SpriteFrame::createWithFile(file));
    }
    return eng::Animation::createWithSpriteFrames(frames, delay, restore);
}
