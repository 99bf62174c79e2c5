// The cost of one frame of a busy scene: 2,000 nodes in a tree, each running two actions.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"

namespace {

// Times the shared director stepping a scene whose nodes each keep two endless actions running.
// The director is reset and the tree built before the timed loop, and each iteration then runs one
// frame. The reset and drain at the end clear that shared state.
constexpr int kNodes = 2000;
constexpr int kFrames = 1000;
constexpr int kBranching = 4;

/// Builds the tree in the running scene: node i hangs under node (i - 1) / 4.
void buildBusyScene() {
    eng::Director& director = eng::Director::shared();
    eng::Scene* scene = eng::Scene::create();
    director.runWithScene(scene);
    director.runFrames(1);
    std::vector<eng::Node*> nodes;
    nodes.reserve(kNodes);
    for (int i = 0; i < kNodes; ++i) {
        eng::Node* node = eng::Node::create();
        // The parent's index is below i, so it is already in the vector: nodes 1 to 4 hang under
        // node 0, node 5 under node 1.
        eng::Node* parent =
            i == 0 ? static_cast<eng::Node*>(scene) : nodes[static_cast<std::size_t>((i - 1) / kBranching)];
        parent->addChild(node);
        // The two moves cancel out, so a node ends each one-second round where it began.
        node->runAction(eng::RepeatForever::create(eng::Sequence::create(
            {eng::MoveBy::create(0.5f, eng::Point(10, 0)), eng::MoveBy::create(0.5f, eng::Point(-10, 0))})));
        // Periods run from 1 s to 2.999 s, so the turns drift out of step.
        node->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.0f + 0.001f * i, 360)));
        nodes.push_back(node);
    }
}

void BM_FrameOfTwoThousandAnimatedNodes(benchmark::State& state) {
    eng::Director& director = eng::Director::shared();
    director.reset();
    director.setAnimationInterval(1.0 / 45.0);
    buildBusyScene();
    for (auto _ : state) director.runFrames(1);
    state.counters["nodes"] = kNodes;
    state.counters["actions"] = 2 * kNodes;
    state.SetLabel("time is per frame");
    director.reset();
    eng::AutoreleasePool::shared().drain();
}

}  // namespace

BENCHMARK(BM_FrameOfTwoThousandAnimatedNodes)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
