/*
 * Drives scroll views with simulated touches and stepped time, and compares where the inner
 * container ends up. With a window of 300 along the scrolling direction and content of 900, the
 * offset runs from -600 to 0. Vertically -600 shows the top and 0 the bottom; horizontally 0 is
 * the left end and -600 the right. A new view starts at its top or left end, and the expected
 * values count from there. Time matters: a finger still moving when it lifts starts a glide, while
 * one that has rested does not.
 */
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "tests/engine/ui/UiFixture.h"

namespace vorn::test {
namespace {

using eng::Point;
using eng::ScrollDirection;
using eng::Size;

class ScrollViewTest : public UiFixture {
protected:
    /// A window of 200×300 (or 300×200 across) at (100, 100) onto content three times as long.
    eng::ScrollView* addScrollView(ScrollDirection direction) {
        eng::ScrollView* view = eng::ScrollView::create();
        view->setDirection(direction);
        const bool vertical = direction == ScrollDirection::Vertical;
        view->setContentSize(vertical ? Size(200, 300) : Size(300, 200));
        view->setInnerContainerSize(vertical ? Size(200, 900) : Size(900, 200));
        view->setPosition(Point(100, 100));
        uiLayer->addWidget(view);
        return view;
    }

    static float offset(eng::ScrollView* view) {
        const Point position = view->getInnerContainer()->getPosition();
        return view->getDirection() == ScrollDirection::Vertical ? position.y : position.x;
    }

    /// Drags from `from` by `step` once per frame, `moves` times.
    void drag(Point from, Point step, int moves) {
        // The finger is left down, so the caller decides when and where to release. One frame
        // passes per move, which makes the step the finger's speed per frame.
        press(from);
        for (int i = 1; i <= moves; ++i) {
            move(from + step * static_cast<float>(i));
            stepFrames(1);
        }
    }
};

TEST_F(ScrollViewTest, DraggingMovesTheContentButNeverPastItsEnds) {
    struct Case {
        const char* what;
        ScrollDirection direction;
        Point step;
        float expected;
    };
    // Each case makes ten moves: a step of 10 asks for 100 points, so the content goes from -600
    // to -500, while a step of 200 asks for 2000 and stops at 0. Pulling past the starting end, or
    // across the scrolling direction, leaves the offset as it was.
    const Case cases[] = {
        {"down from the top", ScrollDirection::Vertical, Point(0, -10), -600},
        {"up a little", ScrollDirection::Vertical, Point(0, 10), -500},
        {"up too far", ScrollDirection::Vertical, Point(0, 200), 0},
        {"sideways in a vertical view", ScrollDirection::Vertical, Point(10, 0), -600},
        {"leftwards", ScrollDirection::Horizontal, Point(-10, 0), -100},
        {"rightwards from the left end", ScrollDirection::Horizontal, Point(10, 0), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::ScrollView* view = addScrollView(c.direction);
        drag(Point(180, 180), c.step, 10);
        stepSeconds(1);  // the finger rests before it lifts: no glide
        release(Point(180, 180) + c.step * 10);
        stepSeconds(1);
        EXPECT_FLOAT_EQ(offset(view), c.expected);
        uiLayer->removeWidget(view);
    }
}

TEST_F(ScrollViewTest, AFlickGlidesOnSlowsDownAndStopsAtTheEnd) {
    struct Case {
        const char* what;
        float stepPerFrame;
        bool reachesTheEnd;
    };
    // Over five moves the hard flick drags 200 points, to -400, and the glide covers the rest. The
    // gentle one drags only 30, to -570, and must come to rest more than 20 points further on but
    // short of 0.
    const Case cases[] = {{"hard flick", 40, true}, {"gentle flick", 6, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::ScrollView* view = addScrollView(ScrollDirection::Vertical);
        drag(Point(200, 150), Point(0, c.stepPerFrame), 5);
        release(Point(200, 150 + 5 * c.stepPerFrame));
        const float atRelease = offset(view);
        EXPECT_TRUE(view->isGliding());
        stepSeconds(3);
        EXPECT_FALSE(view->isGliding());
        if (c.reachesTheEnd) {
            EXPECT_FLOAT_EQ(offset(view), 0);
        } else {
            EXPECT_GT(offset(view), atRelease + 20) << "glided on after the release";
            EXPECT_LT(offset(view), 0);
        }
        const float resting = offset(view);
        stepSeconds(1);
        EXPECT_FLOAT_EQ(offset(view), resting);
        uiLayer->removeWidget(view);
    }
}

TEST_F(ScrollViewTest, APressOnAButtonInsideBecomesAScrollOnceItDrags) {
    eng::ScrollView* view = addScrollView(ScrollDirection::Vertical);
    eng::Button* button = eng::Button::create();
    button->setContentSize(Size(100, 50));
    // The window's corner and the offset give the place on screen: x is 100 + 100 = 200, y is 100
    // - 600 + 750 = 250.
    button->setPosition(Point(100, 750));  // inner space: on screen at (200, 250)
    view->addChild(button);
    std::vector<eng::TouchEventType> events;
    button->addTouchEventListener([&events](eng::Widget*, eng::TouchEventType type) { events.push_back(type); });

    tap(Point(200, 250));
    EXPECT_EQ(events, (std::vector{eng::TouchEventType::Began, eng::TouchEventType::Ended}));
    EXPECT_FLOAT_EQ(offset(view), -600);

    events.clear();
    press(Point(200, 250));
    move(Point(200, 255));
    EXPECT_FLOAT_EQ(offset(view), -600) << "a few points of wobble stay a press";
    // At 20 points from the start the touch has become a scroll. The button's events end in
    // Canceled instead of Ended, and the content has moved the full 20, the first 5 included.
    move(Point(200, 270));
    release(Point(200, 270));
    EXPECT_EQ(events,
              (std::vector{eng::TouchEventType::Began, eng::TouchEventType::Moved, eng::TouchEventType::Canceled}));
    EXPECT_FLOAT_EQ(offset(view), -580) << "the content follows the finger from where it came down";
}

TEST_F(ScrollViewTest, JumpsShowTheAskedPart) {
    eng::ScrollView* vertical = addScrollView(ScrollDirection::Vertical);
    eng::ScrollView* across = addScrollView(ScrollDirection::Horizontal);
    struct Case {
        const char* what;
        std::function<void()> jump;
        eng::ScrollView* view;
        float expected;
    };
    // Vertical percentages count down from the top: 25% of the 600 points of travel is 150, giving
    // -450, and 140 is held to 100. The cases share two views and run in order, so going to the
    // bottom first gives the jump to the top something to undo.
    const Case cases[] = {
        {"bottom", [&] { vertical->jumpToBottom(); }, vertical, 0},
        {"top", [&] { vertical->jumpToTop(); }, vertical, -600},
        {"a quarter down", [&] { vertical->jumpToPercentVertical(25); }, vertical, -450},
        {"past the bottom", [&] { vertical->jumpToPercentVertical(140); }, vertical, 0},
        {"right end", [&] { across->jumpToRight(); }, across, -600},
        {"halfway across", [&] { across->jumpToPercentHorizontal(50); }, across, -300},
        {"left end", [&] { across->jumpToLeft(); }, across, 0},
    };
    for (const Case& c : cases) {
        c.jump();
        EXPECT_FLOAT_EQ(offset(c.view), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace vorn::test
