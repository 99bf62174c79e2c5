/*
 * Checks labels cut from a character image and labels set in a font. The image cells have known
 * greys, so sampled pixels tell which cell was drawn for which character. The shapes of font text
 * depend on the fonts found, so those tests compare sizes, look for glyphs and count tinted pixels
 * instead.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/graphics/FontLibrary.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/LabelAtlas.h"
#include "engine/graphics/SoftwareRenderer.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"

namespace vorn::test {
namespace {

using eng::Color4B;
using eng::Point;

/// A char map of ten 16 × 20 cells in two rows of five, "0" first; cell k is a grey of k * 25.
Color4B digitCell(int x, int y) {
    // Counts cells along the row and then down: x = 70, y = 25 gives 1 * 5 + 4 = 9, a grey of 225,
    // which still fits a byte.
    const int cell = (y / 20) * 5 + x / 16;
    const auto grey = static_cast<std::uint8_t>(cell * 25);
    return Color4B{grey, grey, grey, 255};
}

TEST_F(GraphicsTest, CharMapLabelDrawsEachCharacterFromItsCell) {
    writeImage("digits.png", 80, 40, digitCell);
    eng::LabelAtlas* label = eng::LabelAtlas::create("1907", "digits.png", 16, 20, '0');
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), eng::Size(64, 20));
    label->setPosition(100, 100);  // anchor (0, 0): the first cell spans x 100..116
    eng::SoftwareRenderer renderer(480, 800);
    // The greys have equal channels, so red cannot be mistaken for any cell.
    renderer.setClearColor(Color4B{255, 0, 0, 255});
    renderer.beginFrame();
    label->visit(renderer, eng::AffineTransform::identity());
    renderer.endFrame();
    const int digits[4] = {1, 9, 0, 7};
    for (int i = 0; i < 4; ++i) {
        const auto grey = static_cast<std::uint8_t>(digits[i] * 25);
        // Samples the middle of each cell: 108 is halfway from 100 to 116 and 110 halfway up the
        // 20 point height, so blurred cell edges cannot matter. The last digit is read at x = 156.
        EXPECT_TRUE(colorNear(renderer.pixelAtDesign(Point(108 + 16.0f * i, 110)), Color4B{grey, grey, grey, 255})) << i;
    }
    // The label ends at x = 164, so a fifth cell would be centred at 168; the background must show
    // there.
    EXPECT_TRUE(colorNear(renderer.pixelAtDesign(Point(168, 110)), Color4B{255, 0, 0, 255}));

    label->setString("12");
    EXPECT_EQ(label->getString(), "12");
    // A new string also changes the size: 2 * 16 = 32.
    EXPECT_EQ(label->getContentSize(), eng::Size(32, 20));
}

TEST_F(GraphicsTest, CharMapLabelOfAMissingImageIsNone) {
    EXPECT_EQ(eng::LabelAtlas::create("12", "fonts/absent.png", 16, 20, '0'), nullptr);
    EXPECT_EQ(eng::missingAssetCount(), 1);
}

TEST(FontLibraryTest, EveryCharacterGetsAFontThatHasIt) {
    eng::FontLibrary& fonts = eng::FontLibrary::shared();
    for (char32_t character : {U'A', U'7', U'弹', U'关', U'！'}) {
        // The named font does not exist, so each character depends on a fallback that really
        // contains it.
        TTF_Font* font = fonts.fontFor("fonts/no-such-font.ttf", 20, character);
        ASSERT_NE(font, nullptr) << static_cast<unsigned long>(character);
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, static_cast<Uint32>(character))) << static_cast<unsigned long>(character);
    }
}

TEST_F(GraphicsTest, TextLabelOfChineseAndLatinDrawsEveryLine) {
    eng::Label* single = eng::Label::create("第1关 Go", "fonts/absent.ttf", 24);
    eng::Label* twoLines = eng::Label::create("第1关 Go\n第2关", "fonts/absent.ttf", 24);
    ASSERT_NE(single->getTexture(), nullptr);
    EXPECT_GT(single->getContentSize().width, 60);
    // The allowance of 2 covers rounding of the line height.
    EXPECT_NEAR(twoLines->getContentSize().height, 2 * single->getContentSize().height, 2);
    EXPECT_EQ(eng::missingAssetCount(), 0);  // an absent font name falls back quietly

    // White text tinted yellow: some pixels of the picture carry the tint.
    single->setColor(eng::Color3B{255, 255, 0});
    single->setPosition(240, 400);
    eng::SoftwareRenderer renderer(480, 800);
    renderer.beginFrame();
    single->visit(renderer, eng::AffineTransform::identity());
    renderer.endFrame();
    int yellow = 0;
    for (int x = 150; x < 330; ++x) {
        for (int y = 380; y < 420; ++y) {
            const Color4B c = renderer.pixelAtDesign(Point(static_cast<float>(x), static_cast<float>(y)));
            // An untinted white pixel would have a blue of 255, so low blue proves the tint. The
            // soft edges of the glyphs are darker and not counted, which is why the count asked
            // for is small.
            if (c.r > 200 && c.g > 200 && c.b < 40) ++yellow;
        }
    }
    EXPECT_GT(yellow, 50);
}

TEST_F(GraphicsTest, TextLabelWrapsAtItsWidth) {
    eng::Label* wrapped = eng::Label::create("one two three four", "sans", 20, eng::Size(80, 200), eng::TextAlignment::Left);
    eng::Label* line = eng::Label::create("one two three four", "sans", 20);
    // The content size is the box asked for, whatever the text fills of it; the texture rectangle
    // checked next is that of the text itself.
    EXPECT_EQ(wrapped->getContentSize(), eng::Size(80, 200));
    EXPECT_LE(wrapped->getTextureRect().size.width, 80);
    // At least two lines are needed to prove a wrap; the 2 allows for rounding.
    EXPECT_GE(wrapped->getTextureRect().size.height, 2 * line->getTextureRect().size.height - 2);
}

}  // namespace
}  // namespace vorn::test
