/*
 * Steps particle systems by hand with a fixed frame time and checks how many particles live, how
 * they are drawn and when the system leaves its parent. All tests load the same burst description,
 * written into the asset folder under different names. One test also makes sure that particles
 * take nothing from the random numbers the game itself uses.
 */
#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "engine/base/RandomStream.h"
#include "engine/core/Node.h"
#include "engine/graphics/NullRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"

namespace vorn::test {
namespace {

// The lifespan has no variance, so the end can be worked out: the last particle is born by 0.3 s
// and dead by 0.8 s. The texture is named without a folder and is found next to the plist, be that
// in "upgrade" or at the top of the asset folder.
const char* const kStarBurst = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>maxParticles</key><real>20</real>
<key>duration</key><real>0.3</real>
<key>angle</key><real>90</real><key>angleVariance</key><real>180</real>
<key>speed</key><real>100</real><key>speedVariance</key><real>20</real>
<key>particleLifespan</key><real>0.5</real><key>particleLifespanVariance</key><real>0</real>
<key>startParticleSize</key><real>12</real><key>finishParticleSize</key><real>2</real>
<key>startColorRed</key><real>1</real><key>startColorGreen</key><real>0.9</real><key>startColorBlue</key><real>0.2</real>
<key>startColorAlpha</key><real>1</real><key>finishColorAlpha</key><real>0</real>
<key>gravityx</key><real>0</real><key>gravityy</key><real>-200</real>
<key>blendFuncSource</key><integer>770</integer><key>blendFuncDestination</key><integer>1</integer>
<key>textureFileName</key><string>star.png</string>
</dict></plist>)";

TEST_F(GraphicsTest, StarBurstEmitsForItsDurationThenRemovesItself) {
    // Particles draw from their own random stream, so seeding it makes the burst repeatable.
    eng::random::looks().seed(7);
    writeImage("upgrade/star.png", 8, 8, [](int, int) { return kWhite; });
    writeText("upgrade/upgrade_star.plist", kStarBurst);
    eng::ParticleSystem* stars = eng::ParticleSystem::create("upgrade/upgrade_star.plist");
    ASSERT_NE(stars, nullptr);
    stars->setAutoRemoveOnFinish(true);
    eng::Node* parent = eng::Node::create();
    parent->addChild(stars);

    int most = 0;
    for (int frame = 0; frame < 10; ++frame) {
        // Ten steps of 1/45 s come to about 0.22 s: emission is still going on and no particle has
        // reached its 0.5 s yet.
        stars->update(1.0f / 45);
        most = std::max(most, stars->getParticleCount());
    }
    EXPECT_GT(most, 5);
    EXPECT_LE(most, 20);
    eng::NullRenderer renderer;
    renderer.beginFrame();
    parent->visit(renderer, eng::AffineTransform::identity());
    renderer.endFrame();
    // The particles share one texture and blend mode, so however many there are, they fit in one
    // call with one quad each.
    EXPECT_EQ(renderer.getDrawCalls(), 1);
    EXPECT_EQ(renderer.getQuads(), stars->getParticleCount());

    // Up to 45 more steps add a second, well past the 0.8 s needed. The loop stops as soon as the
    // system has removed itself, so it is not updated afterwards.
    for (int frame = 0; frame < 45 && parent->getChildrenCount() > 0; ++frame) stars->update(1.0f / 45);
    EXPECT_FALSE(stars->isActive());
    EXPECT_EQ(parent->getChildrenCount(), 0);  // 0.3 s of emission and 0.5 s of life are over
}

TEST_F(GraphicsTest, ParticlesNeverShiftTheGamesNextRoll) {
    writeImage("star.png", 8, 8, [](int, int) { return kWhite; });
    writeText("burst.plist", kStarBurst);
    eng::random::seed(42);
    // The first roll after seed 42 with no particles about, to compare with below.
    const long undisturbed = eng::random::next();

    // Seeding again restarts the same sequence, so any roll taken by the particles would shift the
    // one compared at the end.
    eng::random::seed(42);
    eng::ParticleSystem* stars = eng::ParticleSystem::create("burst.plist");
    ASSERT_NE(stars, nullptr);
    for (int frame = 0; frame < 10; ++frame) stars->update(1.0f / 45);
    // Without living particles the comparison below would prove nothing.
    ASSERT_GT(stars->getParticleCount(), 0);
    EXPECT_EQ(eng::random::next(), undisturbed);
}

TEST_F(GraphicsTest, ParticleFileOrTextureMissingGivesNone) {
    EXPECT_EQ(eng::ParticleSystem::create("upgrade/none.plist"), nullptr);
    writeText("burst.plist", kStarBurst);  // names star.png, which is not there
    EXPECT_EQ(eng::ParticleSystem::create("burst.plist"), nullptr);
    // One for the absent plist and one for the absent texture; the second plist itself was found.
    EXPECT_EQ(eng::missingAssetCount(), 2);
}

}  // namespace
}  // namespace vorn::test
