/*
 * Writes small sheet pictures and property lists, loads the lists through the shared
 * SpriteFrameCache and checks which frames, textures and counts result. Helper functions build the
 * list text, so a test spells out just the frame entries it is about. Two parameterized suites
 * push a table of good and of bad lists through the same loading call; the other tests follow
 * frames and pictures on into textures, sprites and drawing. The cache is shared, so the exact
 * counts expect it to be empty when a test begins.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/graphics/SoftwareRenderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"

namespace vorn::test {
namespace {

using eng::Point;
using eng::Rect;
using eng::Size;

std::string plist(const std::string& frames, const std::string& metadata) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>frames</key><dict>" + frames + "</dict><key>metadata</key><dict>" + metadata + "</dict></dict></plist>";
}

std::string metadata(int format, const std::string& texture = "sheet.png") {
    return "<key>format</key><integer>" + std::to_string(format) + "</integer><key>textureFileName</key><string>" +
           texture + "</string>";
}

struct FormatCase {
    const char* name;
    std::string entry;  // the dictionary of the frame "hero.png"
    // Written into the metadata, where it decides which keys the entry must use: separate numbers
    // for 0, frame and sourceSize for 2, textureRect and spriteSourceSize for 3.
    int format;
    // Width and height are those of the upright picture even when rotated is true:
    // {{30,0},{20,10}} is expected back as 20 × 10, though it covers 10 × 20 pixels of the sheet.
    Rect rect;
    bool rotated;
    Point offset;
    Size originalSize;
};

class FrameListFormatTest : public GraphicsTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(FrameListFormatTest, ReadsGeometryOfEachFormat) {
    const FormatCase& c = GetParam();
    writeImage("sheet.png", 64, 64, [](int, int) { return kWhite; });
    writeText("sheet.plist", plist("<key>hero.png</key><dict>" + c.entry + "</dict>", metadata(c.format)));
    eng::SpriteFrameCache::shared().addSpriteFramesWithFile("sheet.plist");
    eng::SpriteFrame* frame = eng::SpriteFrameCache::shared().spriteFrameByName("hero.png");
    ASSERT_NE(frame, nullptr) << c.name;
    EXPECT_EQ(frame->getRect(), c.rect) << c.name;
    EXPECT_EQ(frame->isRotated(), c.rotated) << c.name;
    EXPECT_EQ(frame->getOffset(), c.offset) << c.name;
    EXPECT_EQ(frame->getOriginalSize(), c.originalSize) << c.name;
    EXPECT_EQ(eng::missingAssetCount(), 0);
}

// Unequal widths and heights show up a swap. The negative offsets catch a lost sign, 0.5 and 1.5 a
// rounding to whole numbers, and the last case gives both spriteSize {8,6} and spriteSourceSize
// {10,9} to prove that the original size comes from the second.
INSTANTIATE_TEST_SUITE_P(
    Formats, FrameListFormatTest,
    ::testing::Values(
        FormatCase{"format 0 numbers",
                   "<key>x</key><real>2</real><key>y</key><real>3</real><key>width</key><real>10</real>"
                   "<key>height</key><real>12</real><key>offsetX</key><real>1</real><key>offsetY</key><real>-1</real>"
                   "<key>originalWidth</key><real>14</real><key>originalHeight</key><real>16</real>",
                   0, Rect(2, 3, 10, 12), false, Point(1, -1), Size(14, 16)},
        FormatCase{"format 2 upright",
                   "<key>frame</key><string>{{4,5},{20,10}}</string><key>offset</key><string>{2,-3}</string>"
                   "<key>rotated</key><false/><key>sourceSize</key><string>{24,16}</string>",
                   2, Rect(4, 5, 20, 10), false, Point(2, -3), Size(24, 16)},
        FormatCase{"format 2 rotated",
                   "<key>frame</key><string>{{30,0},{20,10}}</string><key>offset</key><string>{0,0}</string>"
                   "<key>rotated</key><true/><key>sourceSize</key><string>{20,10}</string>",
                   2, Rect(30, 0, 20, 10), true, Point(0, 0), Size(20, 10)},
        FormatCase{"format 3 rotated and trimmed",
                   "<key>textureRect</key><string>{{1,2},{8,6}}</string><key>spriteOffset</key><string>{0.5,1.5}</string>"
                   "<key>textureRotated</key><true/><key>spriteSourceSize</key><string>{10,9}</string>"
                   "<key>spriteSize</key><string>{8,6}</string>",
                   3, Rect(1, 2, 8, 6), true, Point(0.5f, 1.5f), Size(10, 9)}));

// The sprite is centred on (100, 100), so upright it covers x 90 to 110 and y 95 to 105. Drawn as
// packed it would cover x 95 to 105 and y 90 to 110, and the samples are chosen to tell the two
// apart.
TEST_F(GraphicsTest, RotatedFrameIsDrawnUpright) {
    // The picture is 20 × 10: left half red, right half green. Packed a quarter turn clockwise it
    // occupies 10 × 20 pixels at (30, 0): red on top, green below.
    writeImage("sheet.png", 64, 32, [](int x, int y) {
        // Blue marks everything outside the frame: a wrongly read rectangle brings it into the
        // sprite, where the samples expect red, green or black.
        if (x < 30 || x >= 40 || y >= 20) return kBlue;
        return y < 10 ? kRed : kGreen;
    });
    writeText("sheet.plist",
              plist("<key>bar.png</key><dict><key>frame</key><string>{{30,0},{20,10}}</string><key>offset</key>"
                    "<string>{0,0}</string><key>rotated</key><true/><key>sourceSize</key><string>{20,10}</string></dict>",
                    metadata(2)));
    eng::SpriteFrameCache::shared().addSpriteFramesWithFile("sheet.plist");
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName("bar.png");
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
    sprite->setPosition(100, 100);
    eng::SoftwareRenderer renderer(480, 800);
    renderer.beginFrame();
    sprite->visit(renderer, eng::AffineTransform::identity());
    renderer.endFrame();
    EXPECT_TRUE(colorNear(renderer.pixelAtDesign(Point(93, 100)), kRed));
    EXPECT_TRUE(colorNear(renderer.pixelAtDesign(Point(107, 100)), kGreen));
    EXPECT_TRUE(colorNear(renderer.pixelAtDesign(Point(93, 103)), kRed));
    EXPECT_TRUE(colorNear(renderer.pixelAtDesign(Point(100, 107)), kBlack));  // 10 high, not 20
}

TEST_F(GraphicsTest, RemovingASheetForgetsOnlyItsOwnFrames) {
    writeImage("a.png", 8, 8, [](int, int) { return kRed; });
    writeImage("b.png", 8, 8, [](int, int) { return kGreen; });
    // Both sheets use the same frame dictionary, so the pixel colour alone tells whose texture a
    // frame has.
    const std::string frame = "<dict><key>frame</key><string>{{0,0},{8,8}}</string><key>offset</key><string>{0,0}</string>"
                              "<key>rotated</key><false/><key>sourceSize</key><string>{8,8}</string></dict>";
    writeText("a.plist", plist("<key>shared.png</key>" + frame + "<key>only_a.png</key>" + frame, metadata(2, "a.png")));
    writeText("b.plist", plist("<key>shared.png</key>" + frame, metadata(2, "b.png")));
    auto& cache = eng::SpriteFrameCache::shared();
    cache.addSpriteFramesWithFile("a.plist");
    cache.addSpriteFramesWithFile("b.plist");
    EXPECT_EQ(cache.spriteFrameByName("shared.png")->getTexture()->pixelAt(0, 0), kGreen);  // the later sheet wins
    // The list of a.plist also has shared.png, but that name now belongs to b.plist; removal by
    // name alone would take the newer frame away.
    cache.removeSpriteFramesFromFile("a.plist");
    EXPECT_FALSE(cache.hasSpriteFrame("only_a.png"));
    EXPECT_TRUE(cache.hasSpriteFrame("shared.png"));
    cache.removeSpriteFramesFromFile("b.plist");
    EXPECT_EQ(cache.count(), 0u);
}

// The list has a format but no textureFileName, so the picture is found by going from
// dropitems.plist to dropitems.png. The entry also leaves out offset, rotated and sourceSize, and
// the frame must still be accepted.
TEST_F(GraphicsTest, TextureFollowsTheListNameWhenMetadataNamesNone) {
    writeImage("dropitems.png", 4, 4, [](int, int) { return kYellow; });
    writeText("dropitems.plist", plist("<key>coin.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>",
                                       "<key>format</key><integer>2</integer>"));
    eng::SpriteFrameCache::shared().addSpriteFramesWithFile("dropitems.plist");
    ASSERT_TRUE(eng::SpriteFrameCache::shared().hasSpriteFrame("coin.png"));
    EXPECT_EQ(eng::SpriteFrameCache::shared().spriteFrameByName("coin.png")->getTexture()->pixelAt(1, 1), kYellow);
}

struct BadListCase {
    const char* name;
    std::string listText;  // empty: no file at all
    // False for the absent texture case alone: its list is sheet.plist, so a sheet.png lying
    // beside it could be taken by the list's own name.
    bool writeTexture;
};

class BadFrameListTest : public GraphicsTest, public ::testing::WithParamInterface<BadListCase> {};

TEST_P(BadFrameListTest, AddsNothingAndCountsAMissingAsset) {
    const BadListCase& c = GetParam();
    if (c.writeTexture) writeImage("sheet.png", 4, 4, [](int, int) { return kWhite; });
    if (!c.listText.empty()) writeText("sheet.plist", c.listText);
    eng::SpriteFrameCache::shared().addSpriteFramesWithFile("sheet.plist");
    EXPECT_EQ(eng::SpriteFrameCache::shared().count(), 0u) << c.name;
    EXPECT_GE(eng::missingAssetCount(), 1) << c.name;
}

// Each case breaks one thing and keeps the rest good, so a refusal has just that cause. With
// format 7, for example, the picture exists and the entry is one that format 2 would accept.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadFrameListTest,
    ::testing::Values(BadListCase{"no list file", "", true},
                      BadListCase{"not a property list", "this is not xml {{", true},
                      BadListCase{"no frames dictionary",
                                  "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>metadata</key><dict>" +
                                      metadata(2) + "</dict></dict></plist>",
                                  true},
                      BadListCase{"texture missing",
                                  plist("<key>x.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>",
                                        metadata(2, "absent.png")),
                                  false},
                      BadListCase{"unknown format",
                                  plist("<key>x.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>",
                                        metadata(7)),
                                  true}));

// A missing picture file shows the stand-in where it should stand; a missing frame (which may
// belong in a batch of another sheet) gives an empty sprite that draws nothing.
TEST_F(GraphicsTest, MissingPicturesShowTheStandInAndMissingFramesNothing) {
    // Each failed lookup below adds exactly one: the three sprites bring the count to before + 3,
    // and the broken file makes it before + 4.
    const int before = eng::missingAssetCount();
    eng::Sprite* fromFile = eng::Sprite::create("nowhere.png");
    eng::Sprite* partOfFile = eng::Sprite::create("nowhere-either.png", eng::Rect(0, 0, 4, 4));
    eng::Sprite* fromFrame = eng::Sprite::createWithSpriteFrameName("nothing.png");
    ASSERT_NE(fromFile, nullptr);
    ASSERT_NE(partOfFile, nullptr);
    ASSERT_NE(fromFrame, nullptr);
    eng::Texture2D* standIn = eng::TextureCache::shared().missingPicture();
    EXPECT_EQ(fromFile->getTexture(), standIn);
    EXPECT_EQ(partOfFile->getTexture(), standIn);
    EXPECT_EQ(fromFile->getContentSize(), standIn->getContentSize());
    EXPECT_NE(standIn->pixelAt(0, 0), standIn->pixelAt(4, 0)) << "a checker, seen on any ground";
    EXPECT_EQ(fromFrame->getTexture(), nullptr);
    EXPECT_EQ(eng::missingAssetCount(), before + 3);
    writeText("broken.png", "\x89PNG\r\n\x1a\n but then nothing");
    EXPECT_EQ(eng::Texture2D::createWithFile("broken.png"), nullptr);
    EXPECT_EQ(eng::missingAssetCount(), before + 4);
}

// A restoring animation asks a sprite of a plain picture for its frame, shows frames of its own
// and puts the first one back: the sprite keeps that frame alive for the whole of it.
TEST_F(GraphicsTest, ASpriteOfAPictureKeepsTheFrameItHandsOut) {
    writeImage("still.png", 8, 8, [](int, int) { return kRed; });
    writeImage("moving.png", 8, 8, [](int, int) { return kGreen; });
    // The RefPtr keeps the sprite through the drain; own is a plain pointer, so the sprite is what
    // has to keep that frame alive.
    eng::RefPtr<eng::Sprite> sprite(eng::Sprite::create("still.png"));
    eng::SpriteFrame* own = sprite->getDisplayFrame();
    ASSERT_NE(own, nullptr);
    sprite->setDisplayFrame(eng::SpriteFrame::createWithFile("moving.png"));
    // Releases what was waiting in the pool. If the sprite had dropped its first frame when the
    // second came, own would dangle from here on.
    eng::AutoreleasePool::shared().drain();
    EXPECT_GE(own->referenceCount(), 1u);
    sprite->setDisplayFrame(own);
    EXPECT_EQ(sprite->getTexture(), eng::TextureCache::shared().addImage("still.png"));
}

}  // namespace
}  // namespace vorn::test
