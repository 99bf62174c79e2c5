/*
 * Finds a named button in a layout and wires its press to a short swell and its release to the
 * caller's action. The gate is asked afresh at each press and each release, so it can close
 * between the two and hold back the action although the pulse has already run.
 */
#include "Classes/hud/LayoutButtons.h"

#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Action.h"
#include "engine/ui/Widget.h"

namespace {

constexpr float kPulseSeconds = 0.2f;
constexpr float kPulseScale = 1.2f;
constexpr int kPulseActionTag = 4912;  // any tag the layouts' own actions do not use

bool open(const LayoutButtons::Gate& gate) { return !gate || gate(); }

}  // namespace

void LayoutButtons::pulse(eng::Node* button) {
    // A quick second press would otherwise leave two pulses scaling the button at once. The last
    // step goes to scale 1, so an interrupted swell still ends there.
    if (button->getActionByTag(kPulseActionTag)) button->stopActionByTag(kPulseActionTag);
    eng::Action* pulse = eng::Sequence::create(
        {eng::ScaleTo::create(kPulseSeconds, kPulseScale), eng::ScaleTo::create(kPulseSeconds, 1.0f)});
    pulse->setTag(kPulseActionTag);
    button->runAction(pulse);
}

eng::Widget* LayoutButtons::bind(eng::Node* root, const std::string& layout, const std::string& name, int tag,
                                 Action onRelease, Gate gate) {
    eng::Widget* button = eng::findWidget(root, name);
    if (!button) {
        eng::logOnce("layout " + layout + " has no button " + name);
        return nullptr;
    }
    button->setTag(tag);
    button->onPressed([gate](eng::Widget* pressed) {
        if (open(gate)) pulse(pressed);
    });
    button->onReleased([gate, onRelease](eng::Widget* released) {
        if (open(gate)) onRelease(released);
    });
    return button;
}
