// Tinted and faded pictures laid pixel for pixel are blended by the engine itself: the bytes must
// be the ones SDL's software renderer gives for the same picture, tint and clip.
#include "engine/graphics/TintedBlend.h"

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
        scramblePixels(picture->getSurface(), dice);
        picture->markChanged();
        eng::SoftwareRenderer ours(96, 96, eng::Size(96, 96));
        ours.setClearColor(eng::Color4B{0, 0, 0, 0});
        scramblePixels(ours.getSurface(), dice);
        const std::vector<std::uint8_t> below = bytesOf(ours.getSurface());

        // SDL itself, given the same picture, tint and clip.
        SdlOnItsOwn sdl(below, 96, 96, *picture, c.tint, c.clip);
        const SDL_Rect where{static_cast<int>(c.at.x), 96 - kSide - static_cast<int>(c.at.y), kSide, kSide};
        SDL_RenderCopy(sdl.renderer, sdl.texture, nullptr, &where);
        SDL_RenderFlush(sdl.renderer);

        drawPictureOver(ours, picture, eng::Rect(c.at, eng::Size(kSide, kSide)), c.tint, c.clip);

        EXPECT_TRUE(bytesOf(ours.getSurface()) == bytesOf(sdl.target)) << c.what;
        EXPECT_FALSE(bytesOf(ours.getSurface()) == below) << c.what << ": nothing was drawn";
        picture->release();
    }
}

}  // namespace
}  // namespace vorn::test
