/*
 * Sends made-up finger touches through the shared dispatcher to widgets on a UI layer and checks
 * who hears what. Presses land on (240, 400), where the buttons are centred, so a press reaches a
 * button unless it is disabled, hidden, covered or gone. Listeners append to Events vectors owned
 * by the test bodies, which are then compared with the expected sequence. Where it matters what
 * falls through, a claiming layer beneath counts the touches the widgets left alone. Several tests
 * carry one vector or count across taps, so the order of their steps matters.
 */
#include <gtest/gtest.h>

#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UILayoutReader.h"
#include "tests/engine/ui/UiFixture.h"

namespace vorn::test {
namespace {

using eng::Point;
using eng::Size;
using eng::TouchEventType;
using eng::Widget;

using Events = std::vector<TouchEventType>;

class WidgetTouchTest : public UiFixture {
protected:
    /// A 100×50 button centred on (240, 400) with every event recorded.
    eng::Button* addButton(Events& events, Point at = Point(240, 400)) {
        eng::Button* button = eng::Button::create();
        button->setContentSize(Size(100, 50));
        button->setPosition(at);
        // The listener holds a reference to the caller's vector, so that vector must outlive every
        // touch the button can still receive.
        button->addTouchEventListener([&events](Widget*, TouchEventType type) { events.push_back(type); });
        uiLayer->addWidget(button);
        return button;
    }
};

TEST_F(WidgetTouchTest, APressThatEndsOutsideIsCanceledNotEnded) {
    struct Case {
        const char* what;
        std::vector<Point> moves;
        Point releaseAt;
        Events expected;
    };
    // The button spans x 190 to 290 and y 375 to 425: (400, 400) is outside, (250, 410) inside,
    // and (290, 425) is exactly its corner, which counts as inside. Only where the finger lifts
    // decides between Ended and Canceled; moves are reported outside the button too.
    const Case cases[] = {
        {"tap", {}, Point(240, 400), {TouchEventType::Began, TouchEventType::Ended}},
        {"slide off and lift", {Point(400, 400)}, Point(400, 400),
         {TouchEventType::Began, TouchEventType::Moved, TouchEventType::Canceled}},
        {"slide off and back", {Point(400, 400), Point(250, 410)}, Point(250, 410),
         {TouchEventType::Began, TouchEventType::Moved, TouchEventType::Moved, TouchEventType::Ended}},
        {"lift on the edge", {}, Point(290, 425), {TouchEventType::Began, TouchEventType::Ended}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Events events;
        eng::Button* button = addButton(events);
        press(Point(240, 400));
        EXPECT_TRUE(button->isHighlighted());
        for (Point to : c.moves) move(to);
        release(c.releaseAt);
        EXPECT_EQ(events, c.expected);
        EXPECT_FALSE(button->isHighlighted());
        // The vector dies with this round while the listener still refers to it, and a leftover
        // button would share the spot with the next round's.
        uiLayer->removeWidget(button);
    }
}

TEST_F(WidgetTouchTest, PressedAndDisabledPicturesFollowTheButtonsState) {
    registerPicture("normal.png", 100, 50, {255, 0, 0, 255});
    registerPicture("pressed.png", 100, 50, {0, 255, 0, 255});
    registerPicture("disabled.png", 100, 50, {90, 90, 90, 255});
    Events events;
    eng::Button* button = addButton(events);
    button->loadTextures("normal.png", "pressed.png", "disabled.png");
    // Looks the frame up by name on each call and compares it with what the button's sprite shows
    // at that moment.
    auto shows = [button](const char* frame) {
        return button->getPictureSprite()->isFrameDisplayed(eng::SpriteFrameCache::shared().spriteFrameByName(frame));
    };
    EXPECT_TRUE(shows("normal.png"));
    press(Point(240, 400));
    EXPECT_TRUE(shows("pressed.png"));
    move(Point(400, 400));
    EXPECT_TRUE(shows("normal.png")) << "the pressed look follows the finger";
    // Lifting here ends the press, so the checks below start from a button that no finger holds.
    release(Point(400, 400));
    button->setEnabled(false);
    EXPECT_TRUE(shows("disabled.png"));
    button->setEnabled(true);
    button->setBright(false);
    EXPECT_TRUE(shows("disabled.png"));
    tap(Point(240, 400));
    // The earlier press finished with Canceled, so an Ended at the back can only come from this
    // tap.
    EXPECT_EQ(events.back(), TouchEventType::Ended) << "a dim button still takes touches";
}

TEST_F(WidgetTouchTest, DisabledButtonLetsTheTouchThroughToTheLayerBelow) {
    ClaimingLayer* below = addClaimingLayer(10);
    Events events;
    eng::Button* button = addButton(events);
    button->setEnabled(false);
    tap(Point(240, 400));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(below->touchesBegan, 1);

    button->setEnabled(true);
    tap(Point(240, 400));
    EXPECT_EQ(events, (Events{TouchEventType::Began, TouchEventType::Ended}));
    // The count of 1 is left from the tap on the disabled button; this second tap added nothing.
    EXPECT_EQ(below->touchesBegan, 1) << "the UI layer swallows what a widget takes";
}

TEST_F(WidgetTouchTest, TouchEnableReachesEveryWidgetBelowTheOneItIsAppliedTo) {
    // A button under a picture that covers it, both with touches off, inside a panel.
    Widget* root = eng::UILayoutReader::widgetFromJsonString(R"({
        "type": "Panel", "name": "Panel_20", "size": [480, 800], "children": [
          {"type": "Panel", "name": "Panel_group", "size": [480, 800], "children": [
            {"type": "Button", "name": "Button_go", "size": [100, 50], "position": [240, 400],
             "touchEnabled": false},
            {"type": "ImageView", "name": "ImageView_cover", "size": [200, 200], "position": [240, 400]}
          ]}
        ]})",
                                                             "inline");
    // Stops the test here if the layout did not parse, since root is dereferenced below.
    ASSERT_NE(root, nullptr);
    uiLayer->addWidget(root);
    Events events;
    root->getChildByName("Button_go")->addTouchEventListener(
        [&events](Widget*, TouchEventType type) { events.push_back(type); });
    ClaimingLayer* below = addClaimingLayer(10);

    tap(Point(240, 400));
    // The button is switched off in the layout, while the picture relies on its default, which is
    // off as well.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(below->touchesBegan, 1);

    // Applied to the inner panel, so the switch reaches the button and its cover but not Panel_20
    // above them.
    eng::setTouchEnabledRecursively(root->getChildByName("Panel_group"), true);
    EXPECT_TRUE(root->getChildByName("ImageView_cover")->isTouchEnabled());
    EXPECT_FALSE(root->isTouchEnabled()) << "widgets above the one it is applied to keep their switch";
    tap(Point(240, 400));
    EXPECT_EQ(events, (Events{TouchEventType::Began, TouchEventType::Ended}))
        << "a picture nobody listens to does not hide the button under it";

    eng::setTouchEnabledRecursively(root, false);
    events.clear();
    tap(Point(240, 400));
    EXPECT_TRUE(events.empty());
    // Of the three taps the first and the last fell through; the button took the middle one.
    EXPECT_EQ(below->touchesBegan, 2);
}

TEST_F(WidgetTouchTest, TheTopmostShownWidgetTakesTheTouch) {
    Events lower, upper;
    addButton(lower);
    eng::Panel* group = eng::Panel::create();
    uiLayer->addWidget(group);
    eng::Button* top = eng::Button::create();
    top->setContentSize(Size(100, 50));
    top->setPosition(Point(240, 400));
    top->addTouchEventListener([&upper](Widget*, TouchEventType type) { upper.push_back(type); });
    // The group stays at its default position, so the child's (240, 400) is the same spot as the
    // lower button's.
    group->addChild(top);

    tap(Point(240, 400));
    EXPECT_TRUE(lower.empty());
    // Two events make one whole tap, Began and Ended.
    EXPECT_EQ(upper.size(), 2u);

    group->setVisible(false);
    tap(Point(240, 400));
    EXPECT_EQ(lower.size(), 2u) << "a hidden parent hides its children from touches";
    EXPECT_EQ(upper.size(), 2u);

    uiLayer->setVisible(false);
    tap(Point(240, 400));
    EXPECT_EQ(lower.size(), 2u) << "a hidden layer takes nothing";
}

TEST_F(WidgetTouchTest, AListenerMayRemoveItsWidgetDuringThePress) {
    Events events;
    eng::Button* button = addButton(events);
    // This callback works beside the recording listener from addButton, so the press that removes
    // the button is still recorded as Began.
    button->onPressed([](Widget* sender) { sender->removeFromParent(); });
    press(Point(240, 400));
    // Draining the pool may destroy the removed button, so the pointer is not used from here on;
    // only the vector is checked.
    drainPool();
    move(Point(250, 400));
    release(Point(250, 400));
    EXPECT_EQ(events, (Events{TouchEventType::Began})) << "a widget that left the layer hears nothing more";
}

TEST_F(WidgetTouchTest, AButtonCanPulseOnPressAndActOnRelease) {
    Events events;
    eng::Button* button = addButton(events);
    int released = 0;
    button->onPressed([](Widget* sender) {
        // Without this, a second press during a pulse would leave two sequences changing the scale
        // at once.
        sender->stopAllActions();
        sender->runAction(eng::Sequence::create({eng::ScaleTo::create(0.2f, 1.2f), eng::ScaleTo::create(0.2f, 1.0f)}));
    });
    button->onReleased([&released](Widget*) { ++released; });
    press(Point(240, 400));
    // Exactly the length of the first ScaleTo, so the scale is at its 1.2 peak when the finger
    // lifts.
    stepSeconds(0.2);
    EXPECT_NEAR(button->getScale(), 1.2f, 1e-3);
    release(Point(240, 400));
    EXPECT_EQ(released, 1);
    stepSeconds(0.2);
    // The release fell in the middle of the pulse and did not cut it short: the second 0.2 seconds
    // still bring the scale back to 1.
    EXPECT_NEAR(button->getScale(), 1.0f, 1e-3);
}

}  // namespace
}  // namespace vorn::test
