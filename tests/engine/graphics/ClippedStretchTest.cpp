// Scaled pictures that reach past the target are scaled by the engine only where they show: the
// bytes must be the ones SDL's software renderer gives for the same picture, tint and clip.
#include "engine/graphics/ClippedStretch.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "engine/graphics/SoftwareRenderer.h"
#include "engine/graphics/Texture2D.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"

namespace vorn::test {
namespace {

constexpr int kSide = 48;
constexpr int kTarget = 96;

void scramble(SDL_Surface* surface, std::mt19937& dice) {
    auto* bytes = static_cast<std::uint8_t*>(surface->pixels);
    for (int i = 0; i < surface->pitch * surface->h; ++i) bytes[i] = static_cast<std::uint8_t>(dice());
    for (int i = 0; i < surface->w * surface->h; i += 3) bytes[i * 4 + 3] = i % 2 ? 0 : 255;
}

std::vector<std::uint8_t> bytesOf(const SDL_Surface* surface) {
    const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
    return std::vector<std::uint8_t>(bytes, bytes + surface->pitch * surface->h);
}

TEST_F(GraphicsTest, ScaledPicturesReachingPastTheTargetComeOutAsSdlDrawsThem) {
    ASSERT_TRUE(eng::ClippedStretch::matchesSdl()) << "this SDL scales another way: such pictures are left to it";
    struct Case {
        const char* what;
        eng::Rect place;  // in design points (y up), the target's size
        eng::Color4B tint;
        SDL_Rect clip;  // in pixels; empty: none
    };
    const Case cases[] = {
        {"grown past every edge", {-100.5f, -90.25f, 300, 290}, {255, 255, 255, 255}, {}},
        {"tinted and faded past the left edge", {-20.75f, 30, 61.5f, 40}, {200, 90, 30, 140}, {}},
        {"shrunk past the bottom", {40, -10.5f, 30, 20}, {255, 255, 255, 200}, {}},
        {"past the top and right, clipped", {50.25f, 60, 70, 70}, {120, 250, 60, 255}, {55, 5, 30, 20}},
    };
    std::mt19937 dice(7);
    for (const Case& c : cases) {
        eng::Texture2D* picture = eng::Texture2D::createBlank(kSide, kSide);
        scramble(picture->getSurface(), dice);
        picture->markChanged();
        eng::SoftwareRenderer ours(kTarget, kTarget, eng::Size(kTarget, kTarget));
        ours.setClearColor(eng::Color4B{0, 0, 0, 0});
        scramble(ours.getSurface(), dice);
        const std::vector<std::uint8_t> below = bytesOf(ours.getSurface());

        // SDL itself, given the same picture, place, tint and clip.
        SDL_Surface* theirs = SDL_CreateRGBSurfaceWithFormat(0, kTarget, kTarget, 32, SDL_PIXELFORMAT_RGBA32);
        std::memcpy(theirs->pixels, below.data(), below.size());
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(theirs);
        SDL_Texture* texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
        SDL_UpdateTexture(texture, nullptr, picture->getSurface()->pixels, picture->getSurface()->pitch);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(texture, c.tint.a);
        if (c.clip.w > 0) SDL_RenderSetClipRect(sdl, &c.clip);
        const SDL_FRect where{c.place.origin.x, kTarget - c.place.origin.y - c.place.size.height, c.place.size.width,
                              c.place.size.height};
        SDL_RenderCopyF(sdl, texture, nullptr, &where);
        SDL_RenderFlush(sdl);

        ours.beginFrame();
        if (c.clip.w > 0) ours.pushClip(eng::Rect(c.clip.x, kTarget - c.clip.y - c.clip.h, c.clip.w, c.clip.h));
        const float w = c.place.size.width;
        const float h = c.place.size.height;
        const eng::Point corners[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
        const eng::Point texCoords[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        ours.drawQuad(picture, eng::AffineTransform::translation(c.place.origin.x, c.place.origin.y), corners, texCoords,
                      c.tint);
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
