/*
 * Builds a pulse or a fade and runs it at once on the given node, which holds the action from then
 * on.
 */
#include "Classes/shell/ActionKit.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Node.h"

namespace {
constexpr float kFadeDelaySeconds = 1.0f;
}

void ActionKit::scaleRepeatForeverAction(eng::Node* node, float scaleA, float scaleB, float duration) {
    if (!node) return;
    auto* pulse = eng::Sequence::createWithTwoActions(eng::ScaleTo::create(duration, scaleA),
                                                      eng::ScaleTo::create(duration, scaleB));
    // Other actions of the node keep running beside the pulse, unlike in fadeToAction.
    node->runAction(eng::RepeatForever::create(pulse));
}

void ActionKit::fadeToAction(eng::Node* node, float duration, std::uint8_t opacity, bool delayed) {
    if (!node) return;
    // A new fade replaces one still waiting or running, so two fades do not pull at the opacity
    // together.
    node->stopAllActions();
    eng::FiniteTimeAction* fade = eng::FadeTo::create(duration, opacity);
    // With a duration of 0.5 s, the delayed fade ends 1.5 s after the call.
    if (delayed) fade = eng::Sequence::createWithTwoActions(eng::DelayTime::create(kFadeDelaySeconds), fade);
    node->runAction(fade);
}
