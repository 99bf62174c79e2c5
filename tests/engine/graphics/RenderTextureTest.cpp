#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/SoftwareRenderer.h"
#include "engine/graphics/Sprite.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"

namespace vorn::test {
namespace {

using eng::Point;

TEST_F(GraphicsTest, SnapshotSpriteFlippedUprightShowsTheSceneAsDrawnAndSavesUpright) {
    eng::Node* scene = eng::Node::create();
    eng::Sprite* picture = eng::Sprite::createWithTexture(paintTexture(40, 40, [](int x, int y) { return quadrants(x, y, 40, 40); }));
    picture->setPosition(100, 700);  // near the top: an upside-down copy would be far away
    scene->addChild(picture);

    eng::RenderTexture* snapshot = eng::RenderTexture::create(480, 800);
    ASSERT_NE(snapshot, nullptr);
    snapshot->clear(eng::Color4B{0, 0, 0, 255});
    snapshot->drawNode(scene);

    eng::Sprite* copy = eng::Sprite::createWithTexture(snapshot->getTexture());
    copy->setAnchorPoint(Point(0, 0));
    copy->setFlipY(true);
    copy->setColor(eng::Color3B{166, 166, 166});
    eng::SoftwareRenderer screen(480, 800);
    screen.beginFrame();
    copy->visit(screen, eng::AffineTransform::identity());
    screen.endFrame();
    auto grey = [](eng::Color4B c) {
        return eng::Color4B{static_cast<std::uint8_t>(c.r * 166 / 255), static_cast<std::uint8_t>(c.g * 166 / 255),
                            static_cast<std::uint8_t>(c.b * 166 / 255), 255};
    };
    EXPECT_TRUE(colorNear(screen.pixelAtDesign(Point(90, 710)), grey(kRed)));
    EXPECT_TRUE(colorNear(screen.pixelAtDesign(Point(110, 710)), grey(kGreen)));
    EXPECT_TRUE(colorNear(screen.pixelAtDesign(Point(90, 690)), grey(kBlue)));
    EXPECT_TRUE(colorNear(screen.pixelAtDesign(Point(110, 690)), grey(kYellow)));
    EXPECT_TRUE(colorNear(screen.pixelAtDesign(Point(100, 100)), kBlack));

    ASSERT_TRUE(snapshot->saveToFile(assets.file("shot.png")));
    eng::Texture2D* saved = eng::Texture2D::createWithFile("shot.png");
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(colorNear(saved->pixelAt(90, 90), kRed));  // row 90 from the top is design y 710
    EXPECT_TRUE(colorNear(saved->pixelAt(110, 110), kYellow));
}

TEST_F(GraphicsTest, RenderTextureKeepsWhatWasDrawnUntilCleared) {
    eng::RenderTexture* canvas = eng::RenderTexture::create(64, 64);
    eng::Sprite* dot = eng::Sprite::createWithTexture(paintTexture(8, 8, [](int, int) { return kGreen; }));
    dot->setPosition(10, 10);
    canvas->drawNode(dot);
    dot->setPosition(50, 50);
    canvas->drawNode(dot);
    // stored upside down: design y 10 is row 10 from the top of the pixels
    EXPECT_TRUE(colorNear(canvas->getTexture()->pixelAt(10, 10), kGreen));
    EXPECT_TRUE(colorNear(canvas->getTexture()->pixelAt(50, 50), kGreen));
    EXPECT_EQ(canvas->getTexture()->pixelAt(30, 30).a, 0);
    canvas->clear(eng::Color4B{0, 0, 0, 0});
    EXPECT_EQ(canvas->getTexture()->pixelAt(10, 10).a, 0);
}

}  // namespace
}  // namespace vorn::test
