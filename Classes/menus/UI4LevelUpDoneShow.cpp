// The level-up show of the upgrade screen: a beam of light, a burst of stars and four letters
// jumping up one after another, gone after a second.
#include <vector>

#include "Classes/menus/UI4LevelUpDone.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/SoundConfig.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/ui/Picture.h"

namespace {

// The show's node stands here and its parts are placed relative to it: the letter at (-135, 0)
// comes to stand at (95, 380) in the layer's coordinates. Moving this point moves beam, stars and
// letters together.
const eng::Point kShowPoint(230, 380);

constexpr char kLightFrames[][24] = {"upgrade_light1.png", "upgrade_light2.png"};
const eng::Point kLightAnchor(0.5f, 0.1f);
constexpr float kLightDelay = 0.4f;
constexpr float kLightFadeSeconds = 0.2f;
constexpr float kLightFrameSeconds = 0.1f;

constexpr char kStars[] = "upgrade/upgrade_star.plist";
constexpr float kStarSeconds = 0.8f;

struct Letter {
    const char* picture;
    eng::Point at;
    float delay;
};
// Each letter starts 0.2 s after the one before it and needs 0.075 + 0.15 + 0.15 = 0.375 s. The
// last one lands at 0.975 s, so kShowSeconds has to stay above that or the show is removed in
// mid-jump.
const Letter kLetters[] = {
    {"upgrade_sheng.png", {-135, 0}, 0.0f},
    {"upgrade_ji.png", {0, 0}, 0.2f},
    {"upgrade_la.png", {135, 0}, 0.4f},
    {"upgrade_1.png", {210, 0}, 0.6f},
};
// A letter starts squashed and wide, springs to its size while it jumps and lands again.
constexpr float kLetterScaleX = 1.2f;
constexpr float kLetterScaleY = 0.5f;
constexpr float kLetterFadeSeconds = 0.075f;
constexpr float kLetterJumpSeconds = 0.15f;
constexpr float kLetterJumpHeight = 120;
constexpr float kScaleEaseRate = 3;
constexpr float kMoveEaseRate = 2;

}  // namespace

// Everything hangs under one node, so one removal ends the show. Each call builds a node of its
// own, and the callback captures that very node, so two shows overlapping in time do not remove
// each other.
void UI4LevelUpDone::upGrade() {
    eng::Node* show = eng::Node::create();
    show->setPosition(kShowPoint);
    addChild(show, kShowZ);
    addShowLight(show);
    addShowStars(show);
    for (const Letter& letter : kLetters) upGradeJump(show, letter.picture, letter.at, letter.delay);
    show->runAction(eng::Sequence::create(
        {eng::DelayTime::create(kShowSeconds), eng::CallFunc::create([this, show] { removeNode(show); })}));
    GameDirector::sharedDirector()->getSoundConfig()->play_effect(EFFECT_HIGHSCORE);
}

void UI4LevelUpDone::addShowLight(eng::Node* show) {
    eng::Sprite* light = eng::Sprite::createWithSpriteFrameName(kLightFrames[0]);
    light->setAnchorPoint(kLightAnchor);
    // The sprite is already on screen during the delay; without zero opacity the beam would stand
    // there from the first frame instead of fading in after 0.4 s.
    light->setOpacity(0);
    show->addChild(light);
    std::vector<eng::SpriteFrame*> frames;
    for (const char* name : kLightFrames) frames.push_back(eng::SpriteFrameCache::shared().spriteFrameByName(name));
    // The animation is first used in the callback, 0.6 s later. The RefPtr copied into the lambda
    // keeps it alive until then.
    eng::RefPtr<eng::Animation> beam(eng::Animation::createWithSpriteFrames(frames, kLightFrameSeconds));
    // An endless action has no duration that a sequence could wait for, so the flicker is started
    // from a callback once the fade is done. It ends when removeNode() takes the sprite away.
    light->runAction(eng::Sequence::create({eng::DelayTime::create(kLightDelay), eng::FadeIn::create(kLightFadeSeconds),
                                            eng::CallFunc::create([light, beam] {
                                                light->runAction(eng::RepeatForever::create(eng::Animate::create(beam.get())));
                                            })}));
}

void UI4LevelUpDone::addShowStars(eng::Node* show) {
    eng::ParticleSystem* stars = eng::ParticleSystem::create(kStars);
    // Without the star file the show still runs with beam and letters.
    if (!stars) return;  // logged by the reader
    stars->setPosition(eng::Point(0, 0));
    stars->setDuration(kStarSeconds);
    stars->setAutoRemoveOnFinish(true);
    show->addChild(stars);
}

// For the second letter, with a delay of 0.2 s, the fade ends at 0.275 s, the top is reached at
// 0.425 s and the landing is at 0.575 s.
void UI4LevelUpDone::upGradeJump(eng::Node* parent, const std::string& picture, eng::Point at, float delay) {
    eng::Sprite* letter = eng::Sprite::createWithSpriteFrame(eng::loadPicture(picture, eng::PictureSource::FileOrFrame));
    letter->setPosition(at);
    letter->setScaleX(kLetterScaleX);
    letter->setScaleY(kLetterScaleY);
    letter->setOpacity(0);
    parent->addChild(letter);
    // The two MoveBy steps are equal and opposite, so the letter ends exactly at `at`. Scaling and
    // rising last equally long, so the fall begins at full size from the top.
    letter->runAction(eng::Sequence::create({
        eng::DelayTime::create(delay),
        eng::FadeIn::create(kLetterFadeSeconds),
        eng::Spawn::create({eng::EaseIn::create(eng::ScaleTo::create(kLetterJumpSeconds, 1.0f), kScaleEaseRate),
                            eng::EaseOut::create(eng::MoveBy::create(kLetterJumpSeconds, eng::Point(0, kLetterJumpHeight)),
                                                 kMoveEaseRate)}),
        eng::EaseIn::create(eng::MoveBy::create(kLetterJumpSeconds, eng::Point(0, -kLetterJumpHeight)), kMoveEaseRate),
    }));
}

// Children go first, with cleanup, so that their running actions stop too, among them the beam's
// endless loop.
void UI4LevelUpDone::removeNode(eng::Node* node) {
    node->removeAllChildren(true);
    node->removeFromParent();
}
