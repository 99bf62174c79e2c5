// The profiler's panel: the frame figures it is handed, the engine's live counts and the figures
// others keep in StatCounters, drawn over the running scene and nowhere in it.
#include "engine/graphics/ProfilerOverlay.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/StatCounters.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/graphics/NullRenderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"

namespace vorn::test {
namespace {

// Matches part of the text, so the newlines in the callers' strings matter: "\nbodies 7" has to
// start a line, while "fps 4" would also match "fps 44.0".
bool shows(const eng::ProfilerOverlay& panel, const std::string& line) {
    return panel.getText().find(line) != std::string::npos;
}

TEST_F(GraphicsTest, TheProfilersPanelAveragesHalfASecondOfFramesAndShowsTheCounts) {
    // The figure comes through a callback, so the panel has to ask for it when it writes its text.
    eng::StatCounters::shared().add("bodies", [] { return 7L; });
    eng::ProfilerOverlay* panel = eng::ProfilerOverlay::create();
    ASSERT_NE(panel, nullptr);
    panel->frameMeasured(1, 1, 10.0);  // only starts the clock
    // Odd frames draw for 3 ms and even ones for 5 ms. The last falls at 21/44 = 0.477 s, just
    // short of the half second.
    for (int frame = 1; frame <= 21; ++frame) panel->frameMeasured(0.002, frame % 2 ? 0.003 : 0.005, 10.0 + frame / 44.0);
    EXPECT_FALSE(shows(*panel, "fps 4")) << "changed before half a second: " << panel->getText();
    // Frame 22 lands on 0.5 s exactly: 22 frames in half a second are 44 fps, and eleven draws of
    // 3 ms with eleven of 5 ms average 4 ms.
    panel->frameMeasured(0.002, 0.005, 10.0 + 22 / 44.0);
    EXPECT_TRUE(shows(*panel, "update 2.00 ms\ndraw 4.00 ms\nfps 44.0\n")) << panel->getText();
    EXPECT_TRUE(shows(*panel, "nodes " + std::to_string(eng::Node::liveCount()) + "\n")) << panel->getText();
    EXPECT_TRUE(shows(*panel, "\ntextures ")) << panel->getText();
    EXPECT_TRUE(shows(*panel, "\nbodies 7")) << panel->getText();
}

TEST_F(GraphicsTest, TheDirectorDrawsTheOverlayOverTheSceneUntilItIsTakenAway) {
    eng::Director& director = eng::Director::shared();
    // The director is shared, so the test starts from a reset one and resets it again at the end.
    director.reset();
    eng::NullRenderer renderer;
    director.setRenderer(&renderer);
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(eng::Sprite::createWithTexture(paintTexture(4, 4, [](int, int) { return kRed; })));
    director.runWithScene(scene);
    director.step(0);
    director.drawScene();
    EXPECT_EQ(renderer.getQuads(), 1);
    director.setOverlay(eng::ProfilerOverlay::create());
    director.drawScene();
    // One quad for the sprite and two for the panel. A count running on from the frame before
    // would give 4.
    EXPECT_EQ(renderer.getQuads(), 3) << "the panel's backing and its text";
    EXPECT_EQ(scene->getChildrenCount(), 1);
    director.setOverlay(nullptr);
    director.drawScene();
    EXPECT_EQ(renderer.getQuads(), 1);
    director.reset();
}

}  // namespace
}  // namespace vorn::test
