/*
 * Checks how window pixels become design points and when application hooks fire. A frame size
 * given to the shared view yields a scale and bars around a 480 × 800 design; both mapping
 * directions, the director's frame size and touch locations follow from it. The view and the touch
 * dispatcher are shared, so tests that change them reset them before they end. The application
 * tests drive state changes through a subclass that records its hook calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchDelegate.h"
#include "engine/events/TouchDispatcher.h"
#include "engine/platform/Application.h"
#include "engine/platform/View.h"

namespace {

using eng::Point;
using eng::Size;

struct MappingCase {
    Size frame;
    Point window;   // pixels, y down
    Point design;   // points, y up
    Size designed;  // the pixels the design covers, as the director hears it
};

class ViewMappingTest : public ::testing::TestWithParam<MappingCase> {
protected:
    // The frame size outlives the test in the shared view, and ViewTest expects scale 1 before it
    // sets a frame.
    void TearDown() override { eng::View::shared().reset(); }
};

TEST_P(ViewMappingTest, WindowPixelsMapThroughTheLetterboxToDesignPointsAndBack) {
    const MappingCase& c = GetParam();
    eng::View& view = eng::View::shared();
    view.setFrameSize(c.frame);
    const Point design = view.windowToDesign().apply(c.window);
    EXPECT_NEAR(design.x, c.design.x, 1e-3);
    EXPECT_NEAR(design.y, c.design.y, 1e-3);
    const Point back = view.designToWindow().apply(c.design);
    EXPECT_NEAR(back.x, c.window.x, 1e-3);
    EXPECT_NEAR(back.y, c.window.y, 1e-3);
    // The director hears the scaled design without its bars: a 1280 × 1024 frame gives 480 × 1.28
    // = 614.4 by 1024.
    EXPECT_NEAR(eng::Director::shared().getFrameSize().width, c.designed.width, 1e-3);
    EXPECT_NEAR(eng::Director::shared().getFrameSize().height, c.designed.height, 1e-3);
}

// The scale is the smaller of width / 480 and height / 800. At 1280 × 1024 the spare 665.6 columns
// halve to 332.8, cut to 332, so window x 639.2 gives (639.2 - 332) / 1.28 = 240.
INSTANTIATE_TEST_SUITE_P(
    Frames, ViewMappingTest,
    ::testing::Values(MappingCase{{480, 800}, {0, 0}, {0, 800}, {480, 800}},
                      MappingCase{{480, 800}, {240, 800}, {240, 0}, {480, 800}},
                      MappingCase{{960, 1600}, {480, 400}, {240, 600}, {960, 1600}},
                      // a 1280 × 1024 screen: scale 1.28, 332 pixels of bar on the left
                      MappingCase{{1280, 1024}, {332, 0}, {0, 800}, {614.4f, 1024}},
                      MappingCase{{1280, 1024}, {639.2f, 512}, {240, 400}, {614.4f, 1024}},
                      MappingCase{{1280, 1024}, {0, 512}, {-259.375f, 400}, {614.4f, 1024}},  // in the bar
                      // a tall window: bars of 100 pixels above and below
                      MappingCase{{480, 1000}, {0, 100}, {0, 800}, {480, 800}},
                      MappingCase{{480, 1000}, {240, 900}, {240, 0}, {480, 800}},
                      // three spare columns: the bars are whole pixels, one left and two right
                      MappingCase{{483, 800}, {1, 0}, {0, 800}, {480, 800}}));

TEST(ViewTest, TheDesignKeepsItsAspectAndSitsInTheMiddle) {
    eng::View& view = eng::View::shared();
    EXPECT_FLOAT_EQ(view.getLetterbox().scale, 1);
    // min(720 / 480, 1600 / 800) = 1.5, which leaves 1600 - 1200 = 400 spare rows, half of them
    // above the design.
    view.setFrameSize(Size(720, 1600));
    const eng::Letterbox box = view.getLetterbox();
    EXPECT_FLOAT_EQ(box.scale, 1.5f);
    EXPECT_EQ(box.content, Size(720, 1200));
    EXPECT_FLOAT_EQ(box.left, 0);
    EXPECT_FLOAT_EQ(box.top, 200);
    view.reset();
}

TEST(ViewTest, AClickOnTheLetterboxedWindowArrivesAtItsDesignPoint) {
    struct Probe : eng::TouchDelegate {
        bool onTouchBegan(eng::Touch* touch) override {
            began = touch->getLocation();
            return true;
        }
        Point began;
    } probe;
    eng::TouchDispatcher& touches = eng::TouchDispatcher::shared();
    touches.addTargetedDelegate(&probe, 0, true);
    eng::View::shared().setFrameSize(Size(1280, 1024));
    // 896 / 1.28 = 700 points down from the top, so 800 - 700 = 100 up.
    touches.touchBegan(1, Point(639.2f, 1024 - 128));  // 100 points up the middle of the design
    EXPECT_NEAR(probe.began.x, 240, 1e-3);
    EXPECT_NEAR(probe.began.y, 100, 1e-3);
    // The probe lives on this stack frame but the dispatcher does not, so the reset comes before
    // the probe goes.
    touches.reset();
    eng::View::shared().reset();
}

class RecordingApplication : public eng::Application {
public:
    bool applicationDidFinishLaunching() override {
        calls.push_back("launch");
        return true;
    }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }
    std::vector<std::string> calls;
};

TEST(ApplicationTest, HooksRunOncePerChangeOfState) {
    RecordingApplication application;
    EXPECT_EQ(eng::Application::shared(), &application);
    application.enterBackground();  // before launch: nothing to pause
    application.run();
    application.run();
    application.enterForeground();  // already in the foreground
    application.enterBackground();
    application.enterBackground();  // focus loss, then minimise
    application.enterForeground();
    // Seven requests leave three calls: the one before launch, the second run and those asking for
    // the state already held run no hook.
    EXPECT_EQ(application.calls, (std::vector<std::string>{"launch", "background", "foreground"}));
}

TEST(ApplicationTest, TheRegisteredApplicationGoesAwayWithIt) {
    {
        // The inner scope destroys the application before the last check, so the registration has
        // to end with the object.
        RecordingApplication application;
        EXPECT_EQ(eng::Application::shared(), &application);
    }
    EXPECT_EQ(eng::Application::shared(), nullptr);
}

}  // namespace
