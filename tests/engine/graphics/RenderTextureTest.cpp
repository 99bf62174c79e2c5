/*
 * Draws nodes into render textures and reads the pixels back, directly, through a sprite on a
 * software screen or from a saved PNG. Rows in the texture run upwards from design y 0, so a
 * sprite showing it must be flipped in y, while the saved file is already upright. Drawings pile
 * up in a texture until it is cleared. Two pieces of shared state reach into the drawing, the
 * director's renderer and the unseen switch, and the last test puts both back before it ends.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/SoftwareRenderer.h"
#include "engine/graphics/Sprite.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"

namespace vorn::test {
namespace {

using eng::Point;

// The picture is lopsided twice over, four differently coloured quarters placed far off centre, so
// a wrong flip shows both in where it lands and in which colour is on top.
TEST_F(GraphicsTest, SnapshotSpriteFlippedUprightShowsTheSceneAsDrawnAndSavesUpright) {
    eng::Node* scene = eng::Node::create();
    eng::Sprite* picture = eng::Sprite::createWithTexture(paintTexture(40, 40, [](int x, int y) { return quadrants(x, y, 40, 40); }));
    picture->setPosition(100, 700);  // near the top: an upside-down copy would be far away
    scene->addChild(picture);

    eng::RenderTexture* snapshot = eng::RenderTexture::create(480, 800);
    ASSERT_NE(snapshot, nullptr);
    snapshot->clear(eng::Color4B{0, 0, 0, 255});
    snapshot->drawNode(scene);

    // The snapshot is as large as the screen and anchored at its bottom-left corner, so a point on
    // the copy has the same design coordinates as in the scene.
    eng::Sprite* copy = eng::Sprite::createWithTexture(snapshot->getTexture());
    copy->setAnchorPoint(Point(0, 0));
    copy->setFlipY(true);
    copy->setColor(eng::Color3B{166, 166, 166});
    eng::SoftwareRenderer screen(480, 800);
    screen.beginFrame();
    copy->visit(screen, eng::AffineTransform::identity());
    screen.endFrame();
    // The colour the tint should leave: each channel times 166/255, so 255 becomes 166. Alpha
    // stays 255 because the snapshot was cleared to opaque black.
    auto grey = [](eng::Color4B c) {
        return eng::Color4B{static_cast<std::uint8_t>(c.r * 166 / 255), static_cast<std::uint8_t>(c.g * 166 / 255),
                            static_cast<std::uint8_t>(c.b * 166 / 255), 255};
    };
    // The picture covers 80 to 120 across and 680 to 720 up, so each probe sits 10 points from its
    // centre, inside one quarter.
    EXPECT_TRUE(colorNear(screen.pixelAtDesign(Point(90, 710)), grey(kRed)));
    EXPECT_TRUE(colorNear(screen.pixelAtDesign(Point(110, 710)), grey(kGreen)));
    EXPECT_TRUE(colorNear(screen.pixelAtDesign(Point(90, 690)), grey(kBlue)));
    EXPECT_TRUE(colorNear(screen.pixelAtDesign(Point(110, 690)), grey(kYellow)));
    // This is where the picture would appear if the copy were upside down, 800 - 700 = 100.
    EXPECT_TRUE(colorNear(screen.pixelAtDesign(Point(100, 100)), kBlack));

    ASSERT_TRUE(snapshot->saveToFile(assets.file("shot.png")));
    eng::Texture2D* saved = eng::Texture2D::createWithFile("shot.png");
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(colorNear(saved->pixelAt(90, 90), kRed));  // row 90 from the top is design y 710
    // Row 110 from the top is design y 690, the lower right quarter.
    EXPECT_TRUE(colorNear(saved->pixelAt(110, 110), kYellow));
}

TEST_F(GraphicsTest, RenderTextureKeepsWhatWasDrawnUntilCleared) {
    eng::RenderTexture* canvas = eng::RenderTexture::create(64, 64);
    eng::Sprite* dot = eng::Sprite::createWithTexture(paintTexture(8, 8, [](int, int) { return kGreen; }));
    dot->setPosition(10, 10);
    canvas->drawNode(dot);
    dot->setPosition(50, 50);
    // The same sprite is moved and drawn again with no clear between, so both dots must be there
    // afterwards.
    canvas->drawNode(dot);
    // stored upside down: design y 10 is row 10 from the top of the pixels
    EXPECT_TRUE(colorNear(canvas->getTexture()->pixelAt(10, 10), kGreen));
    EXPECT_TRUE(colorNear(canvas->getTexture()->pixelAt(50, 50), kGreen));
    // Between the two dots nothing was painted, and the canvas is still fully transparent there.
    EXPECT_EQ(canvas->getTexture()->pixelAt(30, 30).a, 0);
    canvas->clear(eng::Color4B{0, 0, 0, 0});
    EXPECT_EQ(canvas->getTexture()->pixelAt(10, 10).a, 0);
}

// A render texture draws the same picture whether it goes through a renderer of its own or
// borrows the director's software one, over what it held; the director's renderer then draws
// its own frames as before. While pictures are unseen nothing is drawn into it at all.
TEST_F(GraphicsTest, RenderTexturesDrawTheSameThroughTheDirectorsRendererAndNothingWhileUnseen) {
    eng::Node* scene = eng::Node::create();
    eng::Sprite* picture = eng::Sprite::createWithTexture(paintTexture(40, 40, [](int x, int y) { return quadrants(x, y, 40, 40); }));
    picture->setPosition(100, 700);
    picture->setRotation(30);
    scene->addChild(picture);
    auto snapshot = [&] {
        eng::RenderTexture* shot = eng::RenderTexture::create(480, 800);
        shot->clear(eng::Color4B{0, 0, 80, 255});
        shot->drawNode(scene);
        std::vector<std::uint8_t> pixels;
        for (int y = 650; y < 750; ++y)
            for (int x = 50; x < 150; ++x) {
                const eng::Color4B pixel = shot->getTexture()->pixelAt(x, 799 - y);
                pixels.insert(pixels.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
            }
        return pixels;
    };
    const std::vector<std::uint8_t> own = snapshot();

    // Reads 100 by 100 points around the sprite. Turned by 30 degrees, its 40-point square reaches
    // about 27 points from the centre, so all of it is inside.
    auto frameOf = [&](eng::SoftwareRenderer& screen) {
        screen.beginFrame();
        scene->visit(screen, eng::AffineTransform::identity());
        screen.endFrame();
        std::vector<eng::Color4B> pixels;
        for (int y = 650; y < 750; ++y)
            for (int x = 50; x < 150; ++x) pixels.push_back(screen.pixelAtDesign(Point(x, y)));
        return pixels;
    };
    // This renderer never lends itself to a render texture, so its frame is the one to compare
    // with.
    eng::SoftwareRenderer untouched(480, 800);
    eng::SoftwareRenderer screen(480, 800);
    eng::Director::shared().setRenderer(&screen);
    // A frame goes through the renderer before it is borrowed, so the snapshot meets one already
    // in use.
    frameOf(screen);
    EXPECT_EQ(snapshot(), own);
    EXPECT_TRUE(frameOf(screen) == frameOf(untouched)) << "the director's renderer draws its frames as before";

    eng::RenderTexture::setPicturesUnseen(true);
    eng::RenderTexture* unseen = eng::RenderTexture::create(480, 800);
    unseen->drawNode(scene);
    // The switch is static and holds for every render texture, so it must be off again before
    // other tests draw.
    eng::RenderTexture::setPicturesUnseen(false);
    // The screen is a local of this test; the director must let go of it before it is destroyed.
    eng::Director::shared().setRenderer(nullptr);
    EXPECT_EQ(unseen->getTexture()->pixelAt(100, 100).a, 0);
}

}  // namespace
}  // namespace vorn::test
