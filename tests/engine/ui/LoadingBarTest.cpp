/*
 * Checks a loading bar by drawing it with the software renderer and reading pixels back, and
 * checks the limits of its percentage without drawing. The director has to hold the test's
 * renderer before a frame is stepped, since the pixels are read from that same renderer
 * afterwards.
 */
#include "engine/ui/LoadingBar.h"

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/graphics/SoftwareRenderer.h"
#include "tests/engine/ui/UiFixture.h"

namespace vorn::test {
namespace {

using eng::LoadingBarDirection;
using eng::Point;

class LoadingBarTest : public UiFixture {
protected:
    // The renderer is a local of the test body and is gone by now, so the director's pointer to it
    // is cleared before the base teardown runs.
    void TearDown() override {
        eng::Director::shared().setRenderer(nullptr);
        UiFixture::TearDown();
    }

    static bool isRed(eng::Color4B pixel) { return pixel.r > 200 && pixel.g < 60 && pixel.b < 60; }
};

TEST_F(LoadingBarTest, DrawsThePercentageFromItsFilledEnd) {
    eng::SoftwareRenderer renderer(480, 800);
    ASSERT_TRUE(renderer.isValid());
    eng::Director::shared().setRenderer(&renderer);
    registerPicture("ui_test/bar.png", 100, 20, {255, 0, 0, 255});
    // The bar covers x 100..200, y 100..120 of the screen.
    eng::LoadingBar* bar = eng::LoadingBar::create("ui_test/bar.png");
    bar->setAnchorPoint(Point());
    bar->setPosition(Point(100, 100));
    uiLayer->addWidget(bar);

    struct Case {
        LoadingBarDirection direction;
        int percent;
        std::vector<float> filledX;
        std::vector<float> emptyX;
    };
    // The probes sit 2 points either side of the edge. At 30% from the left the bar fills x
    // 100..130, so 128 is red and 132 is not; from the right it fills 170..200, so 172 is red and
    // 168 is not.
    const Case cases[] = {
        {LoadingBarDirection::Left, 30, {102, 128}, {132, 170, 198}},
        {LoadingBarDirection::Right, 30, {172, 198}, {102, 150, 168}},
        {LoadingBarDirection::Left, 100, {102, 150, 198}, {95, 205}},
        {LoadingBarDirection::Left, 0, {}, {102, 150, 198}},
        {LoadingBarDirection::Right, 0, {}, {102, 150, 198}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.percent) + (c.direction == LoadingBarDirection::Left ? "% from left" : "% from right"));
        bar->setDirection(c.direction);
        bar->setPercent(c.percent);
        stepFrames(1);
        for (float x : c.filledX) EXPECT_TRUE(isRed(renderer.pixelAtDesign(Point(x, 110)))) << "x " << x;
        for (float x : c.emptyX) EXPECT_FALSE(isRed(renderer.pixelAtDesign(Point(x, 110)))) << "x " << x;
    }
}

TEST_F(LoadingBarTest, PercentIsClampedToZeroToHundred) {
    eng::LoadingBar* bar = eng::LoadingBar::create();
    const std::pair<int, int> cases[] = {{-5, 0}, {0, 0}, {55, 55}, {100, 100}, {150, 100}};
    for (auto [asked, kept] : cases) {
        bar->setPercent(asked);
        EXPECT_EQ(bar->getPercent(), kept) << "asked " << asked;
    }
}

}  // namespace
}  // namespace vorn::test
