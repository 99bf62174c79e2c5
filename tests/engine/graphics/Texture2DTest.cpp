#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelAtlas.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace vorn::test {
namespace {

std::string fileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string badFile(const std::string& name) { return std::string(VORN_TEST_FIXTURES) + "/bad-files/" + name; }

// A good 4 × 2 picture as the engine writes it.
std::string goodPng(const TempDir& folder) {
    const std::string path = folder.file("good.png");
    paintTexture(4, 2, [](int x, int y) { return quadrants(x, y, 4, 2); })->saveToPng(path);
    eng::AutoreleasePool::shared().drain();
    return fileBytes(path);
}

// The header chunk's width (the four bytes after the signature, the length and "IHDR").
std::string withWidth(std::string png, std::uint32_t width) {
    for (int i = 0; i < 4; ++i) png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
    return png;
}

struct BadPicture {
    std::string label;
    std::string bytes;
    const char* reason;
};

std::vector<BadPicture> badPictures(const std::string& good) {
    return {
        {"chunk_past_the_end_file", fileBytes(badFile("hang.png")), "PNG chunk longer than the file"},
        {"other_format_file", fileBytes(badFile("xcf-huge.png")), "not a PNG file"},
        {"other_format_small_file", fileBytes(badFile("huge2.png")), "not a PNG file"},
        {"char_map_oom_file", fileBytes(badFile("charmap-oom.bin")), "not a PNG file"},
        {"char_map_timeout_file", fileBytes(badFile("charmap-timeout.bin")), "not a PNG file"},
        {"too_wide", withWidth(good, 100000), "PNG of 100000x2 pixels; at most 4096 a side"},
        {"no_width", withWidth(good, 0), "PNG of 0x2 pixels"},
        {"cut_in_a_chunk", good.substr(0, 45), "PNG chunk longer than the file"},
        {"cut_between_chunks", good.substr(0, 33), "PNG cut short"},
        {"empty", "", "not a PNG file"},
    };
}

class PictureTest : public ::testing::Test {
protected:
    void TearDown() override {
        eng::Texture2D::setDecodeOnFirstUse(false);
        eng::TextureCache::shared().removeAllTextures();
        eng::AutoreleasePool::shared().drain();
    }

    TempDir folder;
};

TEST_F(PictureTest, GoodPngDecodesToItsPixels) {
    const std::string path = folder.file("copy.png");
    std::ofstream(path, std::ios::binary) << goodPng(folder);
    const eng::Texture2D* texture = eng::Texture2D::createWithFile(path);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 4);
    EXPECT_EQ(texture->getPixelsHigh(), 2);
    EXPECT_TRUE(colorNear(texture->pixelAt(3, 1), kYellow));
}

// Damaged pictures and other formats under a .png name are refused before the decoder sees
// them, with one line saying why: the decoder would wait for bytes that never come, or take
// another format's header for a size of gigabytes.
TEST_F(PictureTest, DamagedOrForeignPicturesGiveNoTextureAndOneLineSayingWhy) {
    for (const BadPicture& c : badPictures(goodPng(folder))) {
        const std::string path = folder.file(c.label + ".png");
        std::ofstream(path, std::ios::binary) << c.bytes;
        const LogCapture log;
        const int missingBefore = eng::missingAssetCount();
        EXPECT_EQ(eng::Texture2D::createWithFile(path), nullptr) << c.label;
        EXPECT_EQ(eng::missingAssetCount() - missingBefore, 1) << c.label;
        ASSERT_EQ(log.lines().size(), 1u) << c.label << "\n" << log.text();
        EXPECT_NE(log.lines().front().find(c.reason), std::string::npos) << log.lines().front();
        EXPECT_NE(log.lines().front().find(path), std::string::npos) << log.lines().front();
    }
}

// Undrawn runs read only the sizes; whatever asks for the pixels later gets the same ones, and a
// picture whose compressed pixels turn out damaged then shows transparent at its size.
TEST_F(PictureTest, DecodingOnFirstUseGivesTheSizeAtOnceAndThePixelsWhenAsked) {
    const std::string good = goodPng(folder);
    std::string damaged = good;
    const std::size_t pixelsAt = damaged.find("IDAT") + 4;
    damaged[pixelsAt] = damaged[pixelsAt + 1] = '\xff';
    const struct {
        const char* label;
        const std::string& bytes;
        eng::Color4B corner;
        std::size_t logLines;
    } cases[] = {{"good", good, kYellow, 0}, {"damaged_pixels", damaged, eng::Color4B{0, 0, 0, 0}, 1}};
    eng::Texture2D::setDecodeOnFirstUse(true);
    for (const auto& c : cases) {
        const std::string path = folder.file(std::string(c.label) + ".png");
        std::ofstream(path, std::ios::binary) << c.bytes;
        const LogCapture log;
        const long long bytesBefore = eng::Texture2D::liveBytes();
        const eng::Texture2D* texture = eng::Texture2D::createWithFile(path);
        ASSERT_NE(texture, nullptr) << c.label;
        EXPECT_EQ(texture->getPixelsWide(), 4) << c.label;
        EXPECT_EQ(texture->getPixelsHigh(), 2) << c.label;
        EXPECT_EQ(eng::Texture2D::liveBytes(), bytesBefore) << c.label << ": decoded before use";
        EXPECT_TRUE(colorNear(texture->pixelAt(3, 1), c.corner)) << c.label;
        EXPECT_EQ(eng::Texture2D::liveBytes(), bytesBefore + 4 * 2 * 4) << c.label;
        EXPECT_EQ(log.lines().size(), c.logLines) << c.label << "\n" << log.text();
    }
}

// Pictures wanted soon load one a call, first queued first; one cached meanwhile is skipped,
// and one with no file is passed over without counting as missing (only drawn runs decode ahead,
// and a run's report must not depend on drawing).
TEST_F(PictureTest, QueuedPicturesLoadOneAtATimeInTheirOrder) {
    const std::string bytes = goodPng(folder);
    std::vector<std::string> paths;
    for (const char* name : {"a.png", "b.png", "c.png"}) {
        paths.push_back(folder.file(name));
        std::ofstream(paths.back(), std::ios::binary) << bytes;
    }
    eng::TextureCache& cache = eng::TextureCache::shared();
    const int missingBefore = eng::missingAssetCount();
    cache.addImageLater(paths[0]);
    cache.addImageLater(folder.file("absent.png"));
    for (std::size_t i = 1; i < paths.size(); ++i) cache.addImageLater(paths[i]);
    cache.addImage(paths[1]);
    EXPECT_TRUE(cache.decodeOneWaiting());
    EXPECT_NE(cache.textureForKey(paths[0]), nullptr);
    EXPECT_EQ(cache.textureForKey(paths[2]), nullptr);
    EXPECT_TRUE(cache.decodeOneWaiting()) << "the cached one is passed over, the next loads";
    EXPECT_NE(cache.textureForKey(paths[2]), nullptr);
    EXPECT_FALSE(cache.decodeOneWaiting());
    EXPECT_EQ(eng::missingAssetCount(), missingBefore) << "the absent picture was not looked for";

    cache.addImageLater(folder.file("later.png"));
    cache.removeAllTextures();
    EXPECT_FALSE(cache.decodeOneWaiting()) << "forgetting every texture empties the queue";
}

// The pictures of screens that are gone are let go: not those in use, decoded ahead and not
// asked for yet, or only sized (their pixels were never decoded).
TEST_F(PictureTest, ForgettingUnusedPicturesKeepsThoseInUseDecodedAheadOrOnlySized) {
    const std::string bytes = goodPng(folder);
    auto path = [this, &bytes](const char* name) {
        const std::string file = folder.file(name);
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    };
    eng::TextureCache& cache = eng::TextureCache::shared();
    const eng::RefPtr<eng::Texture2D> inUse(cache.addImage(path("used.png")));
    cache.addImage(path("unused.png"));
    cache.greyCopy(cache.addImage(path("greyed.png")));
    cache.addImageLater(path("ahead.png"));
    ASSERT_TRUE(cache.decodeOneWaiting());
    eng::Texture2D::setDecodeOnFirstUse(true);
    cache.addImage(path("sized.png"));
    eng::Texture2D::setDecodeOnFirstUse(false);
    eng::AutoreleasePool::shared().drain();

    cache.removeUnusedTextures();
    for (const char* kept : {"used.png", "ahead.png", "sized.png"})
        EXPECT_NE(cache.textureForKey(folder.file(kept)), nullptr) << kept;
    for (const char* gone : {"unused.png", "greyed.png"})
        EXPECT_EQ(cache.textureForKey(folder.file(gone)), nullptr) << gone;
    EXPECT_EQ(cache.greyCopyCount(), 0u);

    cache.addImage(folder.file("ahead.png"));
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.textureForKey(folder.file("ahead.png")), nullptr) << "asked for and then left unused";
}

TEST_F(PictureTest, CharMapFontOfADamagedPictureGivesNoLabelAndOneLine) {
    for (const char* name : {"charmap-oom.bin", "charmap-timeout.bin"}) {
        const LogCapture log;
        EXPECT_EQ(eng::LabelAtlas::create("0123", badFile(name), 15, 19, '0'), nullptr) << name;
        EXPECT_EQ(log.countContaining(name), 1) << log.text();
    }
}

}  // namespace
}  // namespace vorn::test
