// A software renderer keeps the only pixels of the pictures it draws: what the picture says and
// what every renderer draws of it stay the same as its pixels change, and they come back to the
// picture when the renderer goes first.

#include <gtest/gtest.h>

#include <memory>

#include "engine/graphics/SoftwareRenderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"

namespace vorn::test {
namespace {

using eng::Point;

class TextureUploadsTest : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        picture = paintTexture(20, 20, [](int x, int y) { return quadrants(x, y, 20, 20); });
        sprite = eng::Sprite::createWithTexture(picture);
        sprite->setPosition(100, 100);
        // SDL draws added pictures itself (the engine lays the others), so it takes this one in;
        // added to the black frame it shows as it is.
        sprite->setBlendMode(eng::BlendMode::Additive);
    }
    // Draws the sprite; its top-left quarter lies around (95, 105), its bottom-right around (105, 95).
    static void draw(eng::SoftwareRenderer& screen, eng::Node* node) {
        screen.beginFrame();
        node->visit(screen, eng::AffineTransform::identity());
        screen.endFrame();
    }
    // Paints the picture's top-left quarter.
    void paintTopLeft(eng::Color4B color) {
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) picture->setPixelAt(x, y, color);
        picture->markChanged();
    }

    eng::Texture2D* picture = nullptr;
    eng::Sprite* sprite = nullptr;
};

TEST_F(TextureUploadsTest, PixelsWrittenAfterTheMoveAreDrawnAndReadAndComeBackWhenTheRendererGoes) {
    auto screen = std::make_unique<eng::SoftwareRenderer>(480, 800);
    draw(*screen, sprite);
    ASSERT_TRUE(picture->arePixelsElsewhere());
    EXPECT_TRUE(colorNear(picture->pixelAt(15, 15), kYellow)) << "the moved pixels read as before";
    EXPECT_TRUE(colorNear(screen->pixelAtDesign(Point(95, 105)), kRed));

    paintTopLeft(kWhite);
    draw(*screen, sprite);
    EXPECT_TRUE(colorNear(screen->pixelAtDesign(Point(95, 105)), kWhite)) << "drawn as written";

    screen.reset();
    EXPECT_FALSE(picture->arePixelsElsewhere());
    EXPECT_TRUE(colorNear(picture->pixelAt(2, 2), kWhite));
    EXPECT_TRUE(colorNear(picture->pixelAt(15, 15), kYellow));
    eng::SoftwareRenderer next(480, 800);
    draw(next, sprite);
    EXPECT_TRUE(colorNear(next.pixelAtDesign(Point(95, 105)), kWhite));
    EXPECT_TRUE(colorNear(next.pixelAtDesign(Point(105, 95)), kYellow));
}

// Copying back every picture a renderer drew when it goes would hold them all twice for a moment.
TEST_F(TextureUploadsTest, APictureAsItsFileHasItIsReadFromTheFileAgainOnceTheRendererGoes) {
    writeImage("from-file.png", 20, 20, [](int x, int y) { return quadrants(x, y, 20, 20); });
    eng::Texture2D* fromFile = eng::TextureCache::shared().addImage("from-file.png");
    ASSERT_NE(fromFile, nullptr);
    sprite->setTexture(fromFile);
    auto screen = std::make_unique<eng::SoftwareRenderer>(480, 800);
    draw(*screen, sprite);
    ASSERT_TRUE(fromFile->arePixelsElsewhere());
    const long long bytesDrawn = eng::Texture2D::liveBytes();

    screen.reset();
    EXPECT_FALSE(fromFile->arePixelsDecoded());
    EXPECT_EQ(eng::Texture2D::liveBytes(), bytesDrawn - 20 * 20 * 4);
    EXPECT_TRUE(colorNear(fromFile->pixelAt(2, 2), kRed));
    EXPECT_TRUE(colorNear(fromFile->pixelAt(15, 15), kYellow));
}

// One renderer holds the pixels, the other a copy it refreshes when they change; the picture's
// death frees both.
TEST_F(TextureUploadsTest, TwoRenderersDrawTheSamePictureAsItChanges) {
    eng::SoftwareRenderer first(480, 800);
    eng::SoftwareRenderer second(480, 800);
    draw(first, sprite);
    draw(second, sprite);
    paintTopLeft(kGreen);
    draw(first, sprite);
    draw(second, sprite);
    for (eng::SoftwareRenderer* screen : {&first, &second}) {
        EXPECT_TRUE(colorNear(screen->pixelAtDesign(Point(95, 105)), kGreen));
        EXPECT_TRUE(colorNear(screen->pixelAtDesign(Point(105, 95)), kYellow));
    }
    eng::TextureCache::shared().removeAllTextures();
    eng::AutoreleasePool::shared().drain();  // the picture dies while both renderers live
    sprite = nullptr;
    picture = nullptr;
}

}  // namespace
}  // namespace vorn::test
