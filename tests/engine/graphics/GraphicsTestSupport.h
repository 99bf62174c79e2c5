#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/graphics/AnimationCache.h"
#include "engine/graphics/SoftwareRenderer.h"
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
            auto* p = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    texture->markChanged();
    return texture;
}

/// Red top-left, green top-right, blue bottom-left, yellow bottom-right (as the image is seen).
inline eng::Color4B quadrants(int x, int y, int width, int height) {
    const bool right = x >= width / 2;
    const bool bottom = y >= height / 2;
    if (!bottom) return right ? kGreen : kRed;
    return right ? kYellow : kBlue;
}

inline ::testing::AssertionResult colorNear(eng::Color4B actual, eng::Color4B expected, int tolerance = 3) {
    auto near = [tolerance](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
    if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b) &&
        near(actual.a, expected.a)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
                                         << ", " << int(actual.a) << "), expected (" << int(expected.r) << ", "
                                         << int(expected.g) << ", " << int(expected.b) << ", " << int(expected.a) << ")";
}

/// Random bytes, with plenty of the two alphas that blits treat apart (0 and 255).
template <class Dice>
void scramblePixels(SDL_Surface* surface, Dice& dice) {
    auto* bytes = static_cast<std::uint8_t*>(surface->pixels);
    for (int i = 0; i < surface->pitch * surface->h; ++i) bytes[i] = static_cast<std::uint8_t>(dice());
    for (int i = 0; i < surface->w * surface->h; i += 3) bytes[i * 4 + 3] = i % 2 ? 0 : 255;
}

inline std::vector<std::uint8_t> bytesOf(const SDL_Surface* surface) {
    const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
    return std::vector<std::uint8_t>(bytes, bytes + surface->pitch * surface->h);
}

/// SDL's software renderer on its own, over a copy of `below` (RGBA32), with `picture` uploaded
/// as the engine uploads it and set to blend with `tint` inside `clip` (empty: none): what the
/// engine's own drawing of a picture must come out as, to the byte.
class SdlOnItsOwn {
public:
    SdlOnItsOwn(const std::vector<std::uint8_t>& below, int width, int height, const eng::Texture2D& picture,
                eng::Color4B tint, SDL_Rect clip)
        : target(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)) {
        std::memcpy(target->pixels, below.data(), below.size());
        renderer = SDL_CreateSoftwareRenderer(target);
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, picture.getPixelsWide(),
                                    picture.getPixelsHigh());
        SDL_UpdateTexture(texture, nullptr, picture.getSurface()->pixels, picture.getSurface()->pitch);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        if (clip.w > 0) SDL_RenderSetClipRect(renderer, &clip);
    }
    ~SdlOnItsOwn() {
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
    SdlOnItsOwn(const SdlOnItsOwn&) = delete;
    SdlOnItsOwn& operator=(const SdlOnItsOwn&) = delete;

    SDL_Surface* target;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
};

/// Draws the whole of `picture` over `place` (design points, y up) with the tint, inside `clip`
/// (pixels, rows down; empty: none), as one frame of a target whose design size is its pixel size.
inline void drawPictureOver(eng::SoftwareRenderer& target, eng::Texture2D* picture, eng::Rect place,
                            eng::Color4B tint, SDL_Rect clip) {
    const float height = static_cast<float>(target.getHeight());
    target.beginFrame();
    if (clip.w > 0) target.pushClip(eng::Rect(clip.x, height - clip.y - clip.h, clip.w, clip.h));
    const float w = place.size.width;
    const float h = place.size.height;
    const eng::Point corners[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    const eng::Point texCoords[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    target.drawQuad(picture, eng::AffineTransform::translation(place.origin.x, place.origin.y), corners, texCoords, tint);
    if (clip.w > 0) target.popClip();
    target.endFrame();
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
        eng::AutoreleasePool::shared().drain();
        eng::FileUtils::shared().setSearchPaths({});
    }
    /// Saves a painted image into the asset folder under `name` (folders are made).
    void writeImage(const std::string& name, int width, int height, const PixelPainter& paint) {
        makeFolderFor(name);
        ASSERT_TRUE(paintTexture(width, height, paint)->saveToPng(assets.file(name)));
    }
    void writeText(const std::string& name, const std::string& text) {
        makeFolderFor(name);
        FILE* file = std::fopen(assets.file(name).c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }

    void makeFolderFor(const std::string& name) {
        std::filesystem::create_directories(std::filesystem::path(assets.file(name)).parent_path());
    }

    TempDir assets;
};

}  // namespace vorn::test
