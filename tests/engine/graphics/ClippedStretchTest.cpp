// Scaled pictures that reach past the target are scaled by the engine only where they show: the
// bytes must be the ones SDL's software renderer gives for the same picture, tint and clip.
#include "engine/graphics/ClippedStretch.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/graphics/SoftwareRenderer.h"
#include "engine/graphics/Texture2D.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"

namespace vorn::test {
namespace {

constexpr int kSide = 48;
constexpr int kTarget = 96;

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
        scramblePixels(picture->getSurface(), dice);
        picture->markChanged();
        eng::SoftwareRenderer ours(kTarget, kTarget, eng::Size(kTarget, kTarget));
        ours.setClearColor(eng::Color4B{0, 0, 0, 0});
        scramblePixels(ours.getSurface(), dice);
        const std::vector<std::uint8_t> below = bytesOf(ours.getSurface());

        // SDL itself, given the same picture, place, tint and clip.
        SdlOnItsOwn sdl(below, kTarget, kTarget, *picture, c.tint, c.clip);
        const SDL_FRect where{c.place.origin.x, kTarget - c.place.origin.y - c.place.size.height, c.place.size.width,
                              c.place.size.height};
        SDL_RenderCopyF(sdl.renderer, sdl.texture, nullptr, &where);
        SDL_RenderFlush(sdl.renderer);

        drawPictureOver(ours, picture, c.place, c.tint, c.clip);

        EXPECT_TRUE(bytesOf(ours.getSurface()) == bytesOf(sdl.target)) << c.what;
        EXPECT_FALSE(bytesOf(ours.getSurface()) == below) << c.what << ": nothing was drawn";
        picture->release();
    }
}

}  // namespace
}  // namespace vorn::test
