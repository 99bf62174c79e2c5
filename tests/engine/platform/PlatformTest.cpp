#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/View.h"

namespace {

using eng::Point;
using eng::Size;

struct MappingCase {
    Size frame;
    Point window;  // pixels, y down
    Point design;  // points, y up
};

class ViewMappingTest : public ::testing::TestWithParam<MappingCase> {
protected:
    void TearDown() override { eng::View::shared().reset(); }
};

TEST_P(ViewMappingTest, WindowPixelsMapToDesignPointsAndBack) {
    const MappingCase& c = GetParam();
    eng::View& view = eng::View::shared();
    view.setFrameSize(c.frame);
    const Point design = view.windowToDesign().apply(c.window);
    EXPECT_NEAR(design.x, c.design.x, 1e-3);
    EXPECT_NEAR(design.y, c.design.y, 1e-3);
    const Point back = view.designToWindow().apply(c.design);
    EXPECT_NEAR(back.x, c.window.x, 1e-3);
    EXPECT_NEAR(back.y, c.window.y, 1e-3);
    EXPECT_EQ(eng::Director::shared().getFrameSize(), c.frame);
}

INSTANTIATE_TEST_SUITE_P(Frames, ViewMappingTest,
                         ::testing::Values(MappingCase{{480, 800}, {0, 0}, {0, 800}},
                                           MappingCase{{480, 800}, {240, 800}, {240, 0}},
                                           MappingCase{{960, 1600}, {480, 400}, {240, 600}},
                                           MappingCase{{720, 800}, {360, 0}, {240, 800}}));  // stretched sideways

TEST(ViewTest, ScaleFactorsAreWindowOverDesign) {
    eng::View& view = eng::View::shared();
    EXPECT_FLOAT_EQ(view.getScaleX(), 1);
    view.setFrameSize(Size(720, 1600));
    EXPECT_FLOAT_EQ(view.getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(view.getScaleY(), 2.0f);
    view.reset();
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
    EXPECT_EQ(application.calls, (std::vector<std::string>{"launch", "background", "foreground"}));
}

TEST(ApplicationTest, TheRegisteredApplicationGoesAwayWithIt) {
    {
        RecordingApplication application;
        EXPECT_EQ(eng::Application::shared(), &application);
    }
    EXPECT_EQ(eng::Application::shared(), nullptr);
}

}  // namespace
