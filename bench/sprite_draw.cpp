// 2,000 sprites of one sheet drawn by the engine's software target, against a bare SDL loop that
// draws the same 2,000 quads with one SDL_RenderGeometry call on the same kind of renderer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"
#include "engine/graphics/SoftwareRenderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/Texture2D.h"

namespace {

// Times two ways of putting the same blended quads on a 480 x 800 software target, then prints
// their ratio. Both cases take their picture from makeSheet and their layout from placementOf,
// which keeps the work comparable. The engine case walks a batch node every iteration, while the
// SDL case computes its vertices beforehand and only submits them. The reporter keeps both times
// by benchmark name for main to look up after the run.
constexpr int kSprites = 2000;
constexpr int kSheetSize = 256;
constexpr int kCell = 32;  // an 8 × 8 grid of frames

// Paints an opaque disc on a transparent ground in each cell. Both callers hold the result in a
// RefPtr, and engineSprites does so before it drains the pool.
eng::Texture2D* makeSheet() {
    eng::Texture2D* sheet = eng::Texture2D::createBlank(kSheetSize, kSheetSize);
    SDL_Surface* surface = sheet->getSurface();
    for (int y = 0; y < kSheetSize; ++y) {
        // Rows are stepped by pitch, since a surface's row may be longer than its pixels.
        auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < kSheetSize; ++x) {
            // Offsets from the cell's centre run from -16 to 15: a cell's first pixel gives 256 +
            // 256 = 512, not below 256, so it is transparent.
            const int cx = x % kCell - kCell / 2;
            const int cy = y % kCell - kCell / 2;
            const bool inside = cx * cx + cy * cy < (kCell / 2) * (kCell / 2);
            row[x * 4 + 0] = static_cast<Uint8>(x);
            row[x * 4 + 1] = static_cast<Uint8>(y);
            row[x * 4 + 2] = 160;
            row[x * 4 + 3] = inside ? 255 : 0;
        }
    }
    sheet->markChanged();
    return sheet;
}

/// Where sprite i stands: spread over the screen, turned a little, some faded.
struct Placement {
    float x, y, degrees;
    int frame;
    Uint8 alpha;
};
// Depends on i alone, so both cases get identical quads. For i = 100: x = 3700 % 480 = 340, y =
// 9100 % 800 = 300, 100 degrees, frame 36, alpha 228.
Placement placementOf(int i) {
    return Placement{static_cast<float>((i * 37) % 480), static_cast<float>((i * 91) % 800), static_cast<float>(i % 360),
                     i % 64, static_cast<Uint8>(128 + i % 128)};
}

void engineSprites(benchmark::State& state) {
    eng::RefPtr<eng::Texture2D> sheet(makeSheet());
    eng::RefPtr<eng::SpriteBatchNode> batch(eng::SpriteBatchNode::createWithTexture(sheet.get(), kSprites));
    for (int i = 0; i < kSprites; ++i) {
        const Placement p = placementOf(i);
        // Frame 10 is column 2, row 1, so its cell starts at (64, 32).
        const eng::Rect cell(static_cast<float>((p.frame % 8) * kCell), static_cast<float>((p.frame / 8) * kCell), kCell, kCell);
        eng::Sprite* sprite = eng::Sprite::createWithSpriteFrame(eng::SpriteFrame::create(sheet.get(), cell));
        sprite->setPosition(p.x, p.y);
        sprite->setRotation(p.degrees);
        sprite->setOpacity(p.alpha);
        batch->addChild(sprite);
    }
    // Setup's temporaries go before timing starts; the RefPtrs keep the sheet and the batch, and
    // the batch its sprites.
    eng::AutoreleasePool::shared().drain();
    eng::SoftwareRenderer renderer(480, 800);
    for (auto _ : state) {
        renderer.beginFrame();
        batch->visit(renderer, eng::AffineTransform::identity());
        renderer.endFrame();
    }
    state.counters["draw_calls"] = renderer.getDrawCalls();
}
BENCHMARK(engineSprites)->Name("engine_2000_sprites")->Unit(benchmark::kMillisecond);

void bareSdlQuads(benchmark::State& state) {
    eng::RefPtr<eng::Texture2D> sheet(makeSheet());
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 480, 800, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, sheet->getSurface());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (int i = 0; i < kSprites; ++i) {
        const Placement p = placementOf(i);
        // Negated because the formula below turns counterclockwise with y up, while the sprite's
        // degrees turn clockwise.
        const float radians = -p.degrees * 3.14159265f / 180.0f;
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        const float u0 = static_cast<float>((p.frame % 8) * kCell) / kSheetSize;
        const float v0 = static_cast<float>((p.frame / 8) * kCell) / kSheetSize;
        const float du = static_cast<float>(kCell) / kSheetSize;
        // Corners go round from the bottom left with y up; v grows downwards in the picture, so
        // the bottom corners take v0 + du.
        const float corners[4][4] = {{-16, -16, u0, v0 + du}, {16, -16, u0 + du, v0 + du}, {16, 16, u0 + du, v0}, {-16, 16, u0, v0}};
        const int base = static_cast<int>(vertices.size());
        for (const auto& corner : corners) {
            const float x = p.x + c * corner[0] - s * corner[1];
            const float y = p.y + s * corner[0] + c * corner[1];
            // SDL's y grows downwards, hence the flip: a centre at y = 300 lands at 500.
            vertices.push_back(SDL_Vertex{SDL_FPoint{x, 800 - y}, SDL_Color{255, 255, 255, p.alpha}, SDL_FPoint{corner[2], corner[3]}});
        }
        // Two triangles share the diagonal 0-2; the second sprite has base 4 and adds 4, 5, 6, 4,
        // 6, 7.
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        // SDL may queue render commands; flushing makes the drawing happen inside the timed
        // iteration.
        SDL_RenderFlush(renderer);
    }
    // The texture goes before its renderer, and the surface last because the renderer draws into
    // it.
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
BENCHMARK(bareSdlQuads)->Name("bare_sdl_2000_quads")->Unit(benchmark::kMillisecond);

/// Prints as usual and keeps each benchmark's time per frame for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Aggregate rows such as means are skipped, and a repeated run overwrites the earlier
            // one. The time comes in the benchmark's own unit, so both must stay registered in
            // milliseconds.
            if (run.run_type == Run::RT_Iteration) milliseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }
    std::map<std::string, double> milliseconds;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // These keys must match the registered names exactly; a fixed iteration count, for one, would
    // add a suffix to the name.
    const auto engine = reporter.milliseconds.find("engine_2000_sprites");
    const auto bare = reporter.milliseconds.find("bare_sdl_2000_quads");
    // A command-line filter can leave either benchmark out, and then no ratio is printed.
    if (engine != reporter.milliseconds.end() && bare != reporter.milliseconds.end() && bare->second > 0) {
        std::printf("per frame: engine %.3f ms, bare SDL %.3f ms, engine / bare = %.2f\n", engine->second, bare->second,
                    engine->second / bare->second);
    }
    return 0;
}
