/*
 * Tests the picture taken of the running game, drawn by a software renderer so that pixels can be
 * read back. One test pushes a popup and checks the colours of the dimmed background and of the
 * popup itself; the other saves a screenshot to a file and checks that it is not empty.
 */
#include "Classes/shell/SnapshotTools.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/ColorLayer.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/SoftwareRenderer.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/TempDir.h"

namespace {

// The game below the popup: white with a blue upper half, so a picture upside down shows.
class SnapshotToolsTest : public vorn::test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        eng::Director::shared().setRenderer(&screen);
        eng::Scene* game = eng::Scene::create();
        game->addChild(eng::ColorLayer::create(eng::Color4B{255, 255, 255, 255}));
        // Covers y from 400 to 800, the upper half of the 480 × 800 screen. It is added after the
        // white layer and so is drawn over it.
        eng::ColorLayer* sky = eng::ColorLayer::create(eng::Color4B{0, 0, 255, 255}, 480, 400);
        sky->setPosition(0, 400);
        game->addChild(sky);
        runScene(game);
    }

    eng::SoftwareRenderer screen{480, 800};
};

// Compares red, green and blue within 3 steps each, leaving room for rounding in the blend; alpha
// is not compared.
void expectColour(eng::Color4B seen, eng::Color4B expected, const char* where) {
    const int tolerance = 3;
    EXPECT_NEAR(seen.r, expected.r, tolerance) << where;
    EXPECT_NEAR(seen.g, expected.g, tolerance) << where;
    EXPECT_NEAR(seen.b, expected.b, tolerance) << where;
}

TEST_F(SnapshotToolsTest, PushedPopupShowsOverADimmedFrozenPictureOfTheGame) {
    ASSERT_TRUE(screen.isValid());
    eng::Layer* popup = eng::Layer::create();
    eng::ColorLayer* panel = eng::ColorLayer::create(eng::Color4B{255, 0, 0, 255}, 100, 100);
    // Spans 190 to 290 across and 350 to 450 up, so the point (240, 400) read below is its centre.
    panel->setPosition(190, 350);
    popup->addChild(panel);

    SnapshotTools::getInstance()->pushScene(popup);
    stepFrames(2);

    // A black veil of alpha 160 leaves 95 of every 255.
    expectColour(screen.pixelAtDesign({240, 100}), {95, 95, 95, 255}, "white ground, dimmed");
    expectColour(screen.pixelAtDesign({240, 700}), {0, 0, 95, 255}, "blue sky, dimmed");
    expectColour(screen.pixelAtDesign({240, 400}), {255, 0, 0, 255}, "popup on top, undimmed");
    // The game's scene stays on the stack beneath the popup's.
    EXPECT_EQ(eng::Director::shared().getSceneCount(), 2);
}

TEST_F(SnapshotToolsTest, ScreenShotSavesAsPng) {
    vorn::test::TempDir dir;
    eng::RefPtr<eng::RenderTexture> shot = SnapshotTools::getInstance()->screenShoot();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(SnapshotTools::getInstance()->saveImage(shot.get(), dir.file("shot.png")));
    EXPECT_GT(std::filesystem::file_size(dir.file("shot.png")), 0u);
}

}  // namespace
