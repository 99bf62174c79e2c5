/*
 * Draws small node trees through the software renderer and probes single pixels to pin down where
 * sprites, lines and clipping windows land and which colours they leave. Each test builds its
 * nodes from painted textures, has the fixture render them into one finished frame and then reads
 * colours from it. Probes are mostly given in design points with y upwards, so the same ones hold
 * at any frame size; the letterbox test also reads raw columns and rows. Most probes keep a point
 * or more away from an edge, so rounding there does not decide the result.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Node.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/LineNode.h"
#include "engine/graphics/SoftwareRenderer.h"
#include "engine/graphics/Sprite.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"

namespace vorn::test {
namespace {

using eng::Color4B;
using eng::Point;

// Shared by the plain and the parameterised tests: helpers that make sprites of a known colour and
// turn a node tree into a frame to probe.
class SpriteDrawingTest : public GraphicsTest {
protected:
    /// Draws `root` on a black frame of `frame` pixels.
    std::unique_ptr<eng::SoftwareRenderer> drawn(eng::Node* root, eng::Size frame = eng::Size(480, 800)) {
        // The size given is that of the frame in pixels. The design area is fitted into it, so
        // positions in the tests do not change with it.
        auto renderer =
            std::make_unique<eng::SoftwareRenderer>(static_cast<int>(frame.width), static_cast<int>(frame.height));
        renderer->beginFrame();
        // Visiting with the identity transform makes the root's position a design position.
        root->visit(*renderer, eng::AffineTransform::identity());
        renderer->endFrame();
        // The renderer is handed to the caller because the pixels live in it; it must be kept for
        // as long as they are probed.
        return renderer;
    }
    // The four quarters differ in colour, so any turn, mirroring or swap of axes can be told
    // apart.
    eng::Sprite* quadrantSprite(Point at) {
        eng::Sprite* sprite =
            eng::Sprite::createWithTexture(paintTexture(20, 20, [](int x, int y) { return quadrants(x, y, 20, 20); }));
        sprite->setPosition(at);
        return sprite;
    }
    // One colour throughout, for tests that ask where a sprite reaches or how it blends, not which
    // way up it is.
    eng::Sprite* solidSprite(Color4B color, Point at, int size = 20) {
        eng::Sprite* sprite = eng::Sprite::createWithTexture(paintTexture(size, size, [color](int, int) { return color; }));
        sprite->setPosition(at);
        return sprite;
    }
};

// With the default anchor in the middle, 20 points around (100, 100) cover 90 to 110 both ways.
// The inner probe at (91, 109) is one point from the edges, the outer ones at 112 and 88 are two
// points beyond them.
TEST_F(SpriteDrawingTest, SpriteCoversItsRectAroundItsAnchorAndNothingElse) {
    eng::Sprite* sprite = solidSprite(Color4B{10, 200, 30, 255}, Point(100, 100));
    auto frame = drawn(sprite);
    EXPECT_TRUE(colorNear(frame->pixelAtDesign(Point(100, 100)), Color4B{10, 200, 30, 255}));
    EXPECT_TRUE(colorNear(frame->pixelAtDesign(Point(91, 109)), Color4B{10, 200, 30, 255}));
    EXPECT_TRUE(colorNear(frame->pixelAtDesign(Point(112, 100)), kBlack));
    EXPECT_TRUE(colorNear(frame->pixelAtDesign(Point(100, 88)), kBlack));
}

// One transform and the colours it must bring to each quarter of the screen picture.
struct TransformCase {
    const char* name;
    // In degrees, clockwise when positive: at 90 the blue lower left quarter moves to the upper
    // left.
    float rotation;
    float scaleX;
    float scaleY;
    bool flipX;
    bool flipY;
    // colours seen on screen at the top-left, top-right, bottom-left and bottom-right quarter
    Color4B topLeft, topRight, bottomLeft, bottomRight;
};

// Adds the case parameter to the drawing helpers, so each transform runs as a test of its own.
class SpriteTransformTest : public SpriteDrawingTest, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(SpriteTransformTest, QuartersLandWhereTheTransformPutsThem) {
    const TransformCase& c = GetParam();
    eng::Sprite* sprite = quadrantSprite(Point(200, 200));
    sprite->setRotation(c.rotation);
    sprite->setScaleX(c.scaleX);
    sprite->setScaleY(c.scaleY);
    sprite->setFlipX(c.flipX);
    sprite->setFlipY(c.flipY);
    auto frame = drawn(sprite);
    // Probe near the outer corners of a 40 × 40 picture (the scaled cases) or the middle of each
    // quarter of a 20 × 20 one.
    const float d = c.scaleX > 1 ? 17 : 5;
    // Design y grows upwards, so the top probes add d and the bottom ones subtract it.
    EXPECT_TRUE(colorNear(frame->pixelAtDesign(Point(200 - d, 200 + d)), c.topLeft)) << c.name;
    EXPECT_TRUE(colorNear(frame->pixelAtDesign(Point(200 + d, 200 + d)), c.topRight)) << c.name;
    EXPECT_TRUE(colorNear(frame->pixelAtDesign(Point(200 - d, 200 - d)), c.bottomLeft)) << c.name;
    EXPECT_TRUE(colorNear(frame->pixelAtDesign(Point(200 + d, 200 - d)), c.bottomRight)) << c.name;
    // Checks that the sprite is no larger than it should be: 212.5 against an edge at 210 for the
    // plain size, 242.5 against 220 for the doubled one.
    EXPECT_TRUE(colorNear(frame->pixelAtDesign(Point(200 + 2.5f * d, 200)), kBlack)) << c.name;
}

// Tests are named by index because the case names contain spaces and commas, which GoogleTest does
// not allow in a test name; the readable name is printed when a check fails. A mirror and a flip
// in x must give the same quarters, so two cases share their colours.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteTransformTest,
    ::testing::Values(TransformCase{"upright", 0, 1, 1, false, false, kRed, kGreen, kBlue, kYellow},
                      TransformCase{"quarter turn clockwise", 90, 1, 1, false, false, kBlue, kRed, kYellow, kGreen},
                      TransformCase{"half turn, doubled", 180, 2, 2, false, false, kYellow, kBlue, kGreen, kRed},
                      TransformCase{"quarter turn back, doubled", -90, 2, 2, false, false, kGreen, kYellow, kRed, kBlue},
                      TransformCase{"negative x scale mirrors", 0, -1, 1, false, false, kGreen, kRed, kYellow, kBlue},
                      TransformCase{"flip x", 0, 1, 1, true, false, kGreen, kRed, kYellow, kBlue},
                      TransformCase{"flip y", 0, 1, 1, false, true, kBlue, kYellow, kRed, kGreen},
                      TransformCase{"flip both, then a quarter turn", 90, 1, 1, true, true, kGreen, kYellow, kRed, kBlue}),
    [](const ::testing::TestParamInfo<TransformCase>& info) { return std::to_string(info.index); });

// Tint and opacities for a white sprite, with the colour they must leave on the black frame.
struct BlendCase {
    const char* name;
    eng::Color3B tint;
    std::uint8_t opacity;
    std::uint8_t parentOpacity;  // cascades into the sprite
    // Its alpha is 255 even for faded sprites, since they are blended onto an opaque frame.
    Color4B expected;            // over black
};

class SpriteBlendTest : public SpriteDrawingTest, public ::testing::WithParamInterface<BlendCase> {};

// A white texture makes the result the bare product of tint and opacities: blue at opacity 64 over
// black gives 255 * 64 / 255 = 64. The tolerance of 4 leaves room for the rounding of several
// multiplications.
TEST_P(SpriteBlendTest, TintAndOpacityMultiplyTheTexture) {
    const BlendCase& c = GetParam();
    eng::Node* parent = eng::Node::create();
    // Opacity reaches children only where cascading is switched on, and the case with the faded
    // parent depends on it.
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(c.parentOpacity);
    eng::Sprite* sprite = solidSprite(kWhite, Point(50, 50));
    sprite->setColor(c.tint);
    sprite->setOpacity(c.opacity);
    parent->addChild(sprite);
    auto frame = drawn(parent);
    EXPECT_TRUE(colorNear(frame->pixelAtDesign(Point(50, 50)), c.expected, 4)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteBlendTest,
    ::testing::Values(BlendCase{"plain", {255, 255, 255}, 255, 255, kWhite},
                      BlendCase{"the popup grey", {166, 166, 166}, 255, 255, Color4B{166, 166, 166, 255}},
                      BlendCase{"red tint", {255, 0, 0}, 255, 255, kRed},
                      BlendCase{"half faded", {255, 255, 255}, 128, 255, Color4B{128, 128, 128, 255}},
                      BlendCase{"tinted and faded", {0, 0, 255}, 64, 255, Color4B{0, 0, 64, 255}},
                      BlendCase{"parent fades the child", {255, 255, 255}, 255, 128, Color4B{128, 128, 128, 255}}));

TEST_F(SpriteDrawingTest, EveryRowOfThePictureIsDrawnOnceFromTopToBottom) {
    // Fifteen rows, each its own grey: a row drawn twice or dropped shows up at once.
    const int rows = 15;
    // Neighbouring rows are 16 apart, far more than the tolerance of 1 below, and the last, 14 *
    // 16 = 224, still fits a byte.
    auto grey = [](int row) { return Color4B{static_cast<std::uint8_t>(row * 16), 0, 0, 255}; };
    eng::Sprite* stripes = eng::Sprite::createWithTexture(paintTexture(4, rows, [&](int, int y) { return grey(y); }));
    // Anchored at its corner on whole points, the picture has each row fill exactly one row of the
    // frame.
    stripes->setAnchorPoint(Point(0, 0));
    stripes->setPosition(Point(50, 50));
    auto frame = drawn(stripes);
    for (int row = 0; row < rows; ++row) {
        SCOPED_TRACE(row);
        // Picture rows count down from the top while design y counts up: row 0 is probed at 64.5
        // and row 14 at 50.5, half a point in to hit the middle of the row.
        EXPECT_TRUE(colorNear(frame->pixelAtDesign(Point(52, 50 + (rows - 1 - row) + 0.5f)), grey(row), 1));
    }
}

// Two sprites of each kind lie on the same spot. The additive pair sums to 100 + 100 = 200, while
// the opaque alpha pair stays at 100 because the second replaces the first.
TEST_F(SpriteDrawingTest, AdditiveSpritesAddUpAndAlphaSpritesCover) {
    eng::Node* root = eng::Node::create();
    for (int i = 0; i < 2; ++i) {
        eng::Sprite* glow = solidSprite(Color4B{100, 0, 0, 255}, Point(50, 50));
        glow->setBlendMode(eng::BlendMode::Additive);
        root->addChild(glow);
        root->addChild(solidSprite(Color4B{0, 100, 0, 255}, Point(150, 50)));
    }
    auto frame = drawn(root);
    EXPECT_TRUE(colorNear(frame->pixelAtDesign(Point(50, 50)), Color4B{200, 0, 0, 255}));
    EXPECT_TRUE(colorNear(frame->pixelAtDesign(Point(150, 50)), Color4B{0, 100, 0, 255}));
}

TEST_F(SpriteDrawingTest, ClippingLeavesEverythingOutsideTheWindowUntouchedAtAnyWindowSize) {
    // The second size doubles the design and the third has another shape, so the clip rectangle
    // has to be scaled and also shifted past the bars to match the sprites.
    for (eng::Size size : {eng::Size(480, 800), eng::Size(960, 1600), eng::Size(1280, 1024)}) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        // The rectangle is in the node's own coordinates: moved to (100, 100) it opens from 90 to
        // 110 both ways, while the child reaches 50 points each way and would spill out on every
        // side.
        eng::ClippingNode* window = eng::ClippingNode::create(eng::Rect(-10, -10, 20, 20));
        window->setPosition(100, 100);
        window->addChild(solidSprite(kWhite, Point(), 100));
        // only the inner window's lower-left corner overlaps the outer one
        eng::ClippingNode* inner = eng::ClippingNode::create(eng::Rect(0, 0, 40, 40));
        // The outer window opens from 290 to 310 and the inner one from 300 to 340, so only 300 to
        // 310 is left for the child.
        eng::ClippingNode* outer = eng::ClippingNode::create(eng::Rect(-10, -10, 20, 20));
        outer->setPosition(300, 300);
        outer->addChild(inner);
        inner->addChild(solidSprite(kWhite, Point(), 100));
        eng::Node* root = eng::Node::create();
        root->addChild(window);
        root->addChild(outer);
        root->addChild(solidSprite(kRed, Point(450, 50)));  // drawn after the clips: not clipped
        auto frame = drawn(root, size);
        EXPECT_TRUE(colorNear(frame->pixelAtDesign(Point(100, 100)), kWhite));
        EXPECT_TRUE(colorNear(frame->pixelAtDesign(Point(91, 108)), kWhite));
        for (Point outside : {Point(112, 100), Point(100, 112), Point(88, 100), Point(100, 88)}) {
            EXPECT_TRUE(colorNear(frame->pixelAtDesign(outside), kBlack)) << "at " << outside.x << "," << outside.y;
        }
        // 305 lies in both windows, 295 only in the outer one and 315 only in the inner one. A
        // nested clip that replaced the outer one instead of narrowing it would paint 315 white.
        EXPECT_TRUE(colorNear(frame->pixelAtDesign(Point(305, 305)), kWhite));
        EXPECT_TRUE(colorNear(frame->pixelAtDesign(Point(295, 295)), kBlack));
        EXPECT_TRUE(colorNear(frame->pixelAtDesign(Point(315, 315)), kBlack));
        EXPECT_TRUE(colorNear(frame->pixelAtDesign(Point(450, 50)), kRed));
    }
}

// The oversized white sprite would flood the bars if drawing were not held to the design area, and
// the red one tests the same for a clip window that itself reaches into the bar.
TEST_F(SpriteDrawingTest, AFrameOfAnotherShapeShowsTheWholeDesignBetweenBlackBars) {
    // 1280 × 1024: the design at 1.28 pixels a point, 332 pixels of bar on the left and 334 on the right.
    eng::Node* root = eng::Node::create();
    root->addChild(solidSprite(kWhite, Point(240, 400), 900));  // reaches far past every edge
    eng::ClippingNode* window = eng::ClippingNode::create(eng::Rect(-100, 0, 200, 100));  // half in the bar
    window->addChild(solidSprite(kRed, Point(), 300));
    window->setPosition(0, 700);
    root->addChild(window);
    auto frame = drawn(root, eng::Size(1280, 1024));
    struct Probe {
        int column;
        int row;
        Color4B colour;
    };
    // Columns 331 and 332, then 945 and 946, are the pixels on either side of each bar's edge.
    // Column 340, row 100 is about design (6, 722), inside the red window.
    for (const Probe& probe : {Probe{331, 512, kBlack}, Probe{332, 512, kWhite}, Probe{945, 512, kWhite},
                               Probe{946, 512, kBlack}, Probe{0, 0, kBlack}, Probe{1279, 1023, kBlack},
                               Probe{200, 100, kBlack}, Probe{340, 100, kRed}}) {
        EXPECT_TRUE(colorNear(frame->pixelAt(probe.column, probe.row), probe.colour)) << probe.column << "," << probe.row;
    }
    // Opposite corners of the design, to show that nothing of it is cut off.
    EXPECT_TRUE(colorNear(frame->pixelAtDesign(Point(0, 0)), kWhite));
    EXPECT_TRUE(colorNear(frame->pixelAtDesign(Point(479.5f, 799.5f)), kWhite));
}

// A width of 7 puts half on each side, from 96.5 to 103.5, so 102.5 is still white while 95 and
// 105 are black. The last probe, 5 points past the end, shows that the line does not run on.
TEST_F(SpriteDrawingTest, LineIsAsWideAsAskedAlongItsWholeLength) {
    eng::LineNode* line = eng::LineNode::create(Point(100, 100), Point(300, 100), 7, Color4B{255, 255, 255, 255});
    auto frame = drawn(line);
    for (float x : {102.0f, 200.0f, 298.0f}) {
        EXPECT_TRUE(colorNear(frame->pixelAtDesign(Point(x, 100)), kWhite)) << x;
        EXPECT_TRUE(colorNear(frame->pixelAtDesign(Point(x, 102.5f)), kWhite)) << x;
        EXPECT_TRUE(colorNear(frame->pixelAtDesign(Point(x, 105)), kBlack)) << x;
        EXPECT_TRUE(colorNear(frame->pixelAtDesign(Point(x, 95)), kBlack)) << x;
    }
    EXPECT_TRUE(colorNear(frame->pixelAtDesign(Point(305, 100)), kBlack));
}

// The greys are weighted sums, 0.299 red, 0.587 green and 0.114 blue: pure green gives 0.587 *
// 255, about 150. The orange comes to about 151, and its alpha of 128 leaves half of that, 75,
// over black.
TEST_F(SpriteDrawingTest, GreySpritesDrawTheLumaOfTheirPictureAndKeepItsAlpha) {
    struct Case {
        const char* name;
        Color4B picture;
        std::uint8_t grey;  // drawn over black, so a half-covering pixel shows half its grey
    };
    const Case cases[] = {
        {"red", kRed, 76},
        {"green", kGreen, 150},
        {"blue", kBlue, 29},
        {"white stays white", kWhite, 255},
        {"half-covering orange", Color4B{255, 128, 0, 128}, 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Sprite* sprite = solidSprite(c.picture, Point(100, 100));
        sprite->setGrey(true);
        EXPECT_TRUE(colorNear(drawn(sprite)->pixelAtDesign(Point(100, 100)), Color4B{c.grey, c.grey, c.grey, 255}));
    }
}

// The cache keeps one grey copy for a picture, so a second request must return the same pointer.
// The copy must still change when the picture does.
TEST_F(SpriteDrawingTest, AGreyCopyIsSharedAndFollowsItsPicture) {
    eng::Sprite* quarters = quadrantSprite(Point(100, 100));
    eng::Texture2D* picture = quarters->getTexture();
    eng::Texture2D* grey = eng::TextureCache::shared().greyCopy(picture);
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(eng::TextureCache::shared().greyCopy(picture), grey) << "one copy per picture";
    EXPECT_EQ(eng::TextureCache::shared().greyCopy(nullptr), nullptr);

    quarters->setGrey(true);
    auto frame = drawn(quarters);
    EXPECT_TRUE(colorNear(frame->pixelAtDesign(Point(95, 105)), Color4B{76, 76, 76, 255})) << "red quarter";
    // Yellow is red and green together, 76 + 150 = 226.
    EXPECT_TRUE(colorNear(frame->pixelAtDesign(Point(105, 95)), Color4B{226, 226, 226, 255})) << "yellow quarter";

    // The picture is painted over (as a render texture is): the grey copy is painted again.
    auto* pixels = static_cast<Uint8*>(picture->getSurface()->pixels);
    // Blackens the first pixel, in the red quarter, through the surface itself. Its alpha byte is
    // left alone, so the copy should read opaque black there.
    pixels[0] = pixels[1] = pixels[2] = 0;
    // Writing to the surface's bytes does not go through the texture, so the change has to be
    // announced before the copy is asked for again.
    picture->markChanged();
    EXPECT_EQ(eng::TextureCache::shared().greyCopy(picture)->pixelAt(0, 0), (Color4B{0, 0, 0, 255}));

    // Grey is a setting of the sprite and leaves the picture's own colours as they were. The probe
    // is in the yellow quarter, well away from the blackened pixel.
    quarters->setGrey(false);
    EXPECT_TRUE(colorNear(drawn(quarters)->pixelAtDesign(Point(105, 95)), kYellow)) << "colours come back";
}

}  // namespace
}  // namespace vorn::test
