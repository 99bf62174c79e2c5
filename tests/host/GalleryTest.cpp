#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Classes/shell/GameApplication.h"
#include "Classes/shell/JavaServices.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/events/KeypadDispatcher.h"
#include "engine/events/TouchDispatcher.h"
#include "host/desktop/DesktopServices.h"
#include "host/desktop/Gallery.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/SavedSearchPaths.h"
#include "tests/support/TempDataDir.h"
#include "tests/support/TempDir.h"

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

// An asset folder made of links into the real ones (as a copy for a test or a mod may be) shows
// the same pages, every file named as it stands in the folder.
TEST_F(GalleryTest, AFolderOfLinksShowsTheSamePages) {
    const vorn::test::SavedSearchPaths usual;
    const vorn::test::TempDir linked;
    // The first folder's file wins, as in the game's look-ups.
    for (const std::string& folder : usual.paths()) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            const std::filesystem::path link = linked.path() / entry.path().lexically_relative(folder);
            if (entry.is_directory()) std::filesystem::create_directories(link);
            else if (!std::filesystem::exists(link)) std::filesystem::create_symlink(entry.path(), link);
        }
    }
    eng::FileUtils::shared().setSearchPaths({linked.path().string()});
    eng::resetMissingAssetCount();
    Gallery* throughLinks = Gallery::create(1);
    ASSERT_NE(throughLinks, nullptr);
    EXPECT_EQ(throughLinks->getPageCount(), m_gallery->getPageCount());
    EXPECT_EQ(eng::missingAssetCount(), 0);
}

}  // namespace
