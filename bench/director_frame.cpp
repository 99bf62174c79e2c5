// One frame of a level-sized scene, stepped only (what `vorn --no-draw`, bots and tests pay) and
// stepped then drawn by the headless software target (what a plain headless run pays).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/graphics/SoftwareRenderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"

namespace {

constexpr int kSprites = 300;
constexpr int kSide = 48;

/// Sprites spread over the screen, each walking back and forth and turning, as enemies and
/// props of a level do.
void runBusyScene() {
    eng::Director& director = eng::Director::shared();
    director.reset();
    director.setAnimationInterval(1.0 / 45.0);
    eng::Texture2D* picture = eng::Texture2D::createBlank(kSide, kSide);
    SDL_FillRect(picture->getSurface(), nullptr, SDL_MapRGBA(picture->getSurface()->format, 200, 120, 60, 255));
    picture->markChanged();
    eng::Scene* scene = eng::Scene::create();
    for (int i = 0; i < kSprites; ++i) {
        eng::Sprite* sprite = eng::Sprite::createWithTexture(picture);
        sprite->setPosition(static_cast<float>((i * 37) % 480), static_cast<float>((i * 91) % 800));
        sprite->runAction(eng::RepeatForever::create(eng::Sequence::create(
            {eng::MoveBy::create(0.5f, eng::Point(20, 0)), eng::MoveBy::create(0.5f, eng::Point(-20, 0))})));
        sprite->runAction(eng::RepeatForever::create(eng::RotateBy::create(2.0f, 360)));
        scene->addChild(sprite);
    }
    director.runWithScene(scene);
    director.step(static_cast<float>(director.getAnimationInterval()));
}

void frames(benchmark::State& state, bool draw) {
    eng::SoftwareRenderer renderer(480, 800);
    eng::Director& director = eng::Director::shared();
    runBusyScene();
    director.setRenderer(&renderer);
    const float dt = static_cast<float>(director.getAnimationInterval());
    for (auto _ : state) {
        director.step(dt);
        if (draw) director.drawScene();
    }
    state.counters["sprites"] = kSprites;
    state.SetLabel("time is per frame");
    director.reset();
    eng::AutoreleasePool::shared().drain();
}

void steppedOnly(benchmark::State& state) { frames(state, false); }
void steppedAndDrawn(benchmark::State& state) { frames(state, true); }

}  // namespace

BENCHMARK(steppedOnly)->Name("frame_stepped_only")->Unit(benchmark::kMicrosecond);
BENCHMARK(steppedAndDrawn)->Name("frame_stepped_and_drawn")->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
