#include <gtest/gtest.h>

#include <memory>

#include "Classes/shell/GameApplication.h"
#include "Classes/shell/JavaServices.h"
#include "engine/core/Director.h"
#include "engine/events/KeypadDispatcher.h"
#include "engine/events/TouchDispatcher.h"
#include "host/desktop/DesktopServices.h"
#include "host/desktop/Gallery.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/TempDataDir.h"

namespace {

// Where the Yes button of the desktop's Yes / No question sits, in design points.
const eng::Point kYesButton(158, 272);

class GalleryTest : public vorn::test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        JavaServices::install(std::make_unique<DesktopServices>());
        m_gallery = Gallery::create(1);
        ASSERT_NE(m_gallery, nullptr);
        ASSERT_GT(m_gallery->getPageCount(), 1) << "the asset tree fills more than one page";
        runScene(m_gallery);
    }
    void TearDown() override {
        JavaServices::install(nullptr);
        HeadlessFixture::TearDown();
    }
    void pressBack() {
        eng::KeypadDispatcher::shared().dispatchBackClicked();
        stepFrames(1);
    }
    void tap(eng::Point at) {
        eng::TouchDispatcher::shared().dispatchBegan(1, at);
        eng::TouchDispatcher::shared().dispatchEnded(1, at);
        stepFrames(1);
    }
    eng::Scene* running() const { return eng::Director::shared().getRunningScene(); }

    vorn::test::TempDataDir m_saves;
    Gallery* m_gallery = nullptr;
};

TEST_F(GalleryTest, TheBackKeyAsksWhetherToLeaveInsteadOfTurningToTheLastPage) {
    pressBack();
    EXPECT_NE(running(), m_gallery) << "the question covers the gallery";
    EXPECT_EQ(m_gallery->getShownPage(), 1);

    pressBack();  // on the question: No
    EXPECT_EQ(running(), m_gallery);
    EXPECT_EQ(m_gallery->getShownPage(), 1);
    EXPECT_FALSE(GameApplication::hasEnded());

    pressBack();
    tap(kYesButton);
    EXPECT_TRUE(GameApplication::hasEnded()) << "Yes leaves";
}

}  // namespace
