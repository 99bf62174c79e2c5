/*
 * Gives graphics tests painted textures, a colour comparison with a tolerance, and a fixture with
 * its own asset folder. A test paints or writes its assets through the fixture, loads them by name
 * through the engine, and compares what comes out. The search paths, caches, autorelease pool and
 * missing-asset count are shared by the whole process, so the fixture puts them back around each
 * test.
 */
#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/graphics/AnimationCache.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/FileUtils.h"
#include "tests/support/TempDir.h"

namespace vorn::test {

constexpr eng::Color4B kRed{255, 0, 0, 255};
constexpr eng::Color4B kGreen{0, 255, 0, 255};
constexpr eng::Color4B kBlue{0, 0, 255, 255};
constexpr eng::Color4B kYellow{255, 255, 0, 255};
constexpr eng::Color4B kWhite{255, 255, 255, 255};
constexpr eng::Color4B kBlack{0, 0, 0, 255};

using PixelPainter = std::function<eng::Color4B(int x, int y)>;

/// A texture painted pixel by pixel (row 0 at the top).
inline eng::Texture2D* paintTexture(int width, int height, const PixelPainter& paint) {
    eng::Texture2D* texture = eng::Texture2D::createBlank(width, height);
    SDL_Surface* surface = texture->getSurface();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const eng::Color4B c = paint(x, y);
            // Rows are stepped by pitch, which is in bytes and may be larger than width * 4 when
            // the surface pads its rows.
            auto* p = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    // The pixels were written straight into the surface, so the texture has to be told that they
    // changed.
    texture->markChanged();
    return texture;
}

/// Red top-left, green top-right, blue bottom-left, yellow bottom-right (as the image is seen).
inline eng::Color4B quadrants(int x, int y, int width, int height) {
    // Integer halves give the middle column of an odd width to the right side: for width 5 the
    // half is 2, so x = 2 is already right.
    const bool right = x >= width / 2;
    const bool bottom = y >= height / 2;
    if (!bottom) return right ? kGreen : kRed;
    return right ? kYellow : kBlue;
}

// Compares channel by channel, alpha included, with the tolerance itself still allowed: at 3, 100
// matches 103 but not 104. Use it inside EXPECT_TRUE, which then prints both colours on failure.
inline ::testing::AssertionResult colorNear(eng::Color4B actual, eng::Color4B expected, int tolerance = 3) {
    // The parameters are int so that a difference below zero does not wrap around as it would in a
    // byte.
    auto near = [tolerance](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
    if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b) &&
        near(actual.a, expected.a)) {
        return ::testing::AssertionSuccess();
    }
    // The casts make the channels print as numbers; a byte would be streamed as a character.
    return ::testing::AssertionFailure() << "got (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
                                         << ", " << int(actual.a) << "), expected (" << int(expected.r) << ", "
                                         << int(expected.g) << ", " << int(expected.b) << ", " << int(expected.a) << ")";
}

/// Each test gets its own asset folder (the only search path), empty caches and a zero
/// missing-asset count; autoreleased objects die at the end of the test.
class GraphicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::FileUtils::shared().setSearchPaths({assets.path().string()});
        eng::resetMissingAssetCount();
    }
    void TearDown() override {
        eng::SpriteFrameCache::shared().removeAllSpriteFrames();
        eng::AnimationCache::shared().removeAllAnimations();
        eng::TextureCache::shared().removeAllTextures();
        // Drained after the caches are emptied, so an object held by both has lost both references
        // by now.
        eng::AutoreleasePool::shared().drain();
        // The folder belongs to this fixture, so the search path must not outlast it.
        eng::FileUtils::shared().setSearchPaths({});
    }
    /// Saves a painted image into the asset folder under `name` (folders are made).
    void writeImage(const std::string& name, int width, int height, const PixelPainter& paint) {
        makeFolderFor(name);
        // A failed ASSERT only leaves this helper. The test is marked as failed but goes on
        // running.
        ASSERT_TRUE(paintTexture(width, height, paint)->saveToPng(assets.file(name)));
    }
    void writeText(const std::string& name, const std::string& text) {
        makeFolderFor(name);
        // Binary mode keeps the bytes as given, with no line ending translation on Windows.
        FILE* file = std::fopen(assets.file(name).c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }

    // For "upgrade/star.png" this makes the folder "upgrade". A name without a folder leads to the
    // asset folder itself, and create_directories accepts one that exists.
    void makeFolderFor(const std::string& name) {
        std::filesystem::create_directories(std::filesystem::path(assets.file(name)).parent_path());
    }

    TempDir assets;
};

}  // namespace vorn::test
