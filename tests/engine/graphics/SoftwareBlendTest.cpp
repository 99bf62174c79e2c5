// Pictures laid by the engine itself: pixel for pixel, the bytes must be the ones SDL's software
// renderer gives for the same picture, tint and clip; scaled or turned, where the transform puts them.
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

// Our software target and SDL's own software renderer over a copy of the same scrambled pixels,
// clipped alike (an empty clip: none), so that what each draws compares byte for byte.
struct SideBySide {
    SideBySide(std::mt19937& dice, SDL_Rect clipRect) : clip(clipRect) {
        ours.setClearColor(eng::Color4B{0, 0, 0, 0});
        scramble(ours.getSurface(), dice);
        below = bytesOf(ours.getSurface());
        std::memcpy(theirs->pixels, below.data(), below.size());
        if (clip.w > 0) SDL_RenderSetClipRect(sdl, &clip);
    }
    ~SideBySide() {
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(theirs);
    }
    SideBySide(const SideBySide&) = delete;
    SideBySide& operator=(const SideBySide&) = delete;

    template <class Draw>
    void drawOurs(Draw draw) {
        ours.beginFrame();
        if (clip.w > 0) ours.pushClip(eng::Rect(clip.x, 96 - clip.y - clip.h, clip.w, clip.h));
        draw(ours);
        if (clip.w > 0) ours.popClip();
        ours.endFrame();
    }
    void expectTheSame(const char* what) {
        SDL_RenderFlush(sdl);
        EXPECT_TRUE(bytesOf(ours.getSurface()) == bytesOf(theirs)) << what;
        EXPECT_FALSE(bytesOf(ours.getSurface()) == below) << what << ": nothing was drawn";
    }

    SDL_Rect clip;
    eng::SoftwareRenderer ours{96, 96, eng::Size(96, 96)};
    std::vector<std::uint8_t> below;
    SDL_Surface* theirs = SDL_CreateRGBSurfaceWithFormat(0, 96, 96, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(theirs);
};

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
        SideBySide both(dice, c.clip);
        // SDL itself, given the same picture, tint and clip.
        SDL_Texture* texture =
            SDL_CreateTexture(both.sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
        SDL_UpdateTexture(texture, nullptr, picture->getSurface()->pixels, picture->getSurface()->pitch);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(texture, c.tint.a);
        const SDL_Rect where{static_cast<int>(c.at.x), 96 - kSide - static_cast<int>(c.at.y), kSide, kSide};
        SDL_RenderCopy(both.sdl, texture, nullptr, &where);

        both.drawOurs([&](eng::SoftwareRenderer& ours) {
            const eng::Point corners[4] = {{0, 0}, {kSide, 0}, {kSide, kSide}, {0, kSide}};
            const eng::Point texCoords[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
            ours.drawQuad(picture, eng::AffineTransform::translation(c.at.x, c.at.y), corners, texCoords, c.tint);
        });
        both.expectTheSame(c.what);
        SDL_DestroyTexture(texture);
        picture->release();
    }
}

// Every picture byte at every alpha over every target byte: the roundings of SDL's two blits.
TEST(SoftwareBlendBytesTest, EveryPictureByteOverEveryTargetByteBlendsAsSdlDoes) {
    struct Case {
        const char* what;
        eng::Color4B tint;
    };
    const Case cases[] = {{"untinted", {255, 255, 255, 255}}, {"tinted and faded", {250, 128, 3, 200}}};
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            auto* p = static_cast<std::uint8_t*>(picture->pixels) + y * picture->pitch + x * 4;
            p[0] = static_cast<std::uint8_t>(x);
            p[1] = static_cast<std::uint8_t>(255 - x);
            p[2] = static_cast<std::uint8_t>(x * 7);
            p[3] = static_cast<std::uint8_t>(y);  // every alpha, a row each
        }
    SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* theirs = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(theirs);
    SDL_Texture* texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 256, 256);
    SDL_UpdateTexture(texture, nullptr, picture->pixels, picture->pitch);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    for (const Case& c : cases) {
        SDL_SetTextureColorMod(texture, c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(texture, c.tint.a);
        int wrong = 0;
        for (int below = 0; below < 256; ++below) {
            const std::uint8_t target[4] = {static_cast<std::uint8_t>(below), static_cast<std::uint8_t>(255 - below),
                                            static_cast<std::uint8_t>(below * 3), static_cast<std::uint8_t>(below * 5)};
            for (int i = 0; i < 256 * 256; ++i) {
                std::memcpy(static_cast<std::uint8_t*>(ours->pixels) + i * 4, target, 4);
                std::memcpy(static_cast<std::uint8_t*>(theirs->pixels) + i * 4, target, 4);
            }
            SDL_RenderCopy(sdl, texture, nullptr, nullptr);
            SDL_RenderFlush(sdl);
            eng::SoftwareBlend::lay(*picture, 0, 0, *ours, 0, 0, 256, 256, c.tint);
            if (bytesOf(ours) != bytesOf(theirs)) ++wrong;
        }
        EXPECT_EQ(wrong, 0) << c.what << ": target bytes whose blend differs from SDL's";
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(theirs);
    SDL_FreeSurface(ours);
    SDL_FreeSurface(picture);
}

// A colour laid over a rectangle of whole pixels (the veil under a popup, a lesson's shade) gives
// SDL's bytes for the same fill, blended or opaque, clipped or not, whichever diagonal splits it
// (SDL blends a rectangle it sees as one apart from two triangles).
TEST_F(GraphicsTest, ColourFillsComeOutAsSdlFillsThem) {
    static constexpr int kColourLayerIndices[6] = {0, 1, 2, 0, 2, 3};
    struct Case {
        const char* what;
        eng::Color4B colour;
        eng::BlendMode blend;
        SDL_Rect clip;  // empty: none
        const int* indices;
    };
    const Case cases[] = {
        {"the popup veil", {0, 0, 0, 160}, eng::BlendMode::Alpha, {}, eng::Renderer::kQuadIndices},
        {"tinted and faded, clipped", {200, 90, 30, 77}, eng::BlendMode::Alpha, {30, 20, 25, 40}, eng::Renderer::kQuadIndices},
        {"opaque", {12, 34, 56, 255}, eng::BlendMode::Opaque, {}, eng::Renderer::kQuadIndices},
        {"the veil split as a colour layer splits it", {0, 0, 0, 160}, eng::BlendMode::Alpha, {}, kColourLayerIndices},
        {"a faded colour layer, clipped", {200, 90, 30, 77}, eng::BlendMode::Alpha, {30, 20, 25, 40}, kColourLayerIndices},
        {"an opaque colour layer", {12, 34, 56, 255}, eng::BlendMode::Opaque, {}, kColourLayerIndices},
    };
    std::mt19937 dice(9);
    for (const Case& c : cases) {
        SideBySide both(dice, c.clip);
        SDL_SetRenderDrawBlendMode(both.sdl, c.blend == eng::BlendMode::Opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        const SDL_Color k{c.colour.r, c.colour.g, c.colour.b, c.colour.a};
        // 10..70 across, 16..80 down, as the quad below lands
        const SDL_Vertex corners[4] = {{{10, 80}, k, {}}, {{70, 80}, k, {}}, {{70, 16}, k, {}}, {{10, 16}, k, {}}};
        SDL_RenderGeometry(both.sdl, nullptr, corners, 4, c.indices, 6);

        both.drawOurs([&](eng::SoftwareRenderer& ours) {
            const eng::Vertex at[4] = {{{10, 16}, c.colour, 0, 0}, {{70, 16}, c.colour, 0, 0},
                                       {{70, 80}, c.colour, 0, 0}, {{10, 80}, c.colour, 0, 0}};
            ours.drawTriangles(nullptr, at, 4, c.indices, 6, c.blend);
        });
        both.expectTheSame(c.what);
    }
}

// A picture scaled past the target's edges (the lessons' shade starts ten screens wide) is drawn
// where it lands, inside the clip, and nowhere else.
TEST_F(GraphicsTest, APictureReachingFarPastTheTargetLandsWhereItsTransformPutsIt) {
    eng::Texture2D* picture = paintTexture(20, 20, [](int x, int y) { return quadrants(x, y, 20, 20); });
    eng::SoftwareRenderer frame(480, 800);
    const eng::Point corners[4] = {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}};
    const eng::Point texCoords[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    frame.beginFrame();
    frame.pushClip(eng::Rect(40, 40, 400, 720));
    const eng::AffineTransform scaled = eng::AffineTransform::scaling(100, 100).then(eng::AffineTransform::translation(240, 400));
    frame.drawQuad(picture, scaled, corners, texCoords, kWhite);
    frame.popClip();
    frame.endFrame();
    struct Probe {
        eng::Point at;
        eng::Color4B colour;
    };
    const Probe probes[] = {{{100, 700}, kRed},   {{380, 700}, kGreen}, {{100, 100}, kBlue},
                            {{380, 100}, kYellow}, {{20, 400}, kBlack},  {{460, 780}, kBlack}};
    for (const Probe& probe : probes)
        EXPECT_TRUE(colorNear(frame.pixelAtDesign(probe.at), probe.colour)) << probe.at.x << "," << probe.at.y;
    picture->release();
}

}  // namespace
}  // namespace vorn::test
