// Tinted and faded pictures laid pixel for pixel are blended by the engine itself: the bytes must
// be the ones SDL's software renderer gives for the same picture, tint and clip.
#include "engine/graphics/SoftwareBlend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/graphics/SoftwareRenderer.h"
#include "engine/graphics/Texture2D.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"

namespace vorn::test {
namespace {

constexpr int kSide = 48;

void scramble(SDL_Surface* surface, std::mt19937& dice) {
    auto* bytes = static_cast<std::uint8_t*>(surface->pixels);
    for (int i = 0; i < surface->pitch * surface->h; ++i) bytes[i] = static_cast<std::uint8_t>(dice());
    // Plenty of the two alphas that blits treat apart.
    for (int i = 0; i < surface->w * surface->h; i += 3) bytes[i * 4 + 3] = i % 2 ? 0 : 255;
}

std::vector<std::uint8_t> bytesOf(const SDL_Surface* surface) {
    const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
    return std::vector<std::uint8_t>(bytes, bytes + surface->pitch * surface->h);
}

TEST_F(GraphicsTest, TintedPicturesLaidPixelForPixelComeOutAsSdlDrawsThem) {
    struct Case {
        const char* what;
        eng::Color4B tint;
        SDL_Rect clip;  // empty: none
        eng::Point at;  // bottom-left corner in design points
    };
    const Case cases[] = {
        {"faded", {255, 255, 255, 140}, {}, {16, 16}},
        {"tinted", {200, 90, 30, 255}, {}, {16, 16}},
        {"tinted and faded", {120, 250, 60, 33}, {}, {16, 16}},
        {"clipped", {255, 255, 255, 90}, {30, 20, 25, 40}, {16, 16}},
        {"half off the target", {255, 255, 255, 200}, {}, {-20, 50}},
    };
    std::mt19937 dice(5);
    for (const Case& c : cases) {
        eng::Texture2D* picture = eng::Texture2D::createBlank(kSide, kSide);
        scramble(picture->getSurface(), dice);
        picture->markChanged();
        eng::SoftwareRenderer ours(96, 96, eng::Size(96, 96));
        ours.setClearColor(eng::Color4B{0, 0, 0, 0});
        scramble(ours.getSurface(), dice);
        const std::vector<std::uint8_t> below = bytesOf(ours.getSurface());

        // SDL itself, given the same picture, tint and clip.
        SDL_Surface* theirs = SDL_CreateRGBSurfaceWithFormat(0, 96, 96, 32, SDL_PIXELFORMAT_RGBA32);
        std::memcpy(theirs->pixels, below.data(), below.size());
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(theirs);
        SDL_Texture* texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
        SDL_UpdateTexture(texture, nullptr, picture->getSurface()->pixels, picture->getSurface()->pitch);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(texture, c.tint.a);
        if (c.clip.w > 0) SDL_RenderSetClipRect(sdl, &c.clip);
        const SDL_Rect where{static_cast<int>(c.at.x), 96 - kSide - static_cast<int>(c.at.y), kSide, kSide};
        SDL_RenderCopy(sdl, texture, nullptr, &where);
        SDL_RenderFlush(sdl);

        ours.beginFrame();
        if (c.clip.w > 0) ours.pushClip(eng::Rect(c.clip.x, 96 - c.clip.y - c.clip.h, c.clip.w, c.clip.h));
        const eng::Point corners[4] = {{0, 0}, {kSide, 0}, {kSide, kSide}, {0, kSide}};
        const eng::Point texCoords[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        ours.drawQuad(picture, eng::AffineTransform::translation(c.at.x, c.at.y), corners, texCoords, c.tint);
        if (c.clip.w > 0) ours.popClip();
        ours.endFrame();

        EXPECT_TRUE(bytesOf(ours.getSurface()) == bytesOf(theirs)) << c.what;
        EXPECT_FALSE(bytesOf(ours.getSurface()) == below) << c.what << ": nothing was drawn";
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(theirs);
        picture->release();
    }
}

}  // namespace
}  // namespace vorn::test
