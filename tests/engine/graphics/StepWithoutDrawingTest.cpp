// A run that only steps must end where a run that draws every frame ends: bots, tests and balance
// runs skip the drawing and still play the same game.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Random.h"
#include "engine/base/RandomStream.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/core/TransitionFade.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SoftwareRenderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/io/FileUtils.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/support/HeadlessFixture.h"

namespace vorn::test {
namespace {

const char* const kSparks = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>maxParticles</key><real>30</real><key>duration</key><real>-1</real>
<key>angle</key><real>90</real><key>angleVariance</key><real>60</real>
<key>speed</key><real>80</real><key>speedVariance</key><real>30</real>
<key>particleLifespan</key><real>0.6</real><key>particleLifespanVariance</key><real>0.2</real>
<key>startParticleSize</key><real>8</real><key>finishParticleSize</key><real>2</real>
<key>startColorAlpha</key><real>1</real><key>startColorRed</key><real>1</real>
<key>sourcePositionVariancex</key><real>10</real>
<key>textureFileName</key><string>spark.png</string>
</dict></plist>)";

/// A layer that lives on chance: a selector rolls the game's generator to place new sprites,
/// each runs a move with a rolled pause and rolls again when it ends; a spark emitter runs.
class RollingLayer : public eng::Layer {
public:
    static RollingLayer* create(std::vector<int>& rolls) {
        auto* layer = new RollingLayer(rolls);
        layer->init();
        layer->autorelease();
        return layer;
    }
    bool init() override {
        if (!Layer::init()) return false;
        schedule(&RollingLayer::spawn, 0.1f, 40, 0.05f);
        // A list that fails to load leaves the layer without sparks and does not fail it; the test
        // looks for the particle line instead.
        if (eng::ParticleSystem* sparks = eng::ParticleSystem::create("sparks.plist")) addChild(sparks);
        return true;
    }

private:
    explicit RollingLayer(std::vector<int>& rolls) : m_rolls(rolls) {}

    // Each draw the layer makes itself goes through here, so the list keeps values and order; one
    // draw more or less shifts those after it.
    int roll(int low, int high) {
        m_rolls.push_back(eng::random::between(low, high));
        return m_rolls.back();
    }
    // Makes four rolls for each sprite, two for the place, one for the z order and one for the
    // pause; the sprite's callback makes a fifth when its actions end.
    void spawn(float) {
        eng::Sprite* sprite = eng::Sprite::create("spark.png");
        sprite->setPosition(static_cast<float>(roll(0, 480)), static_cast<float>(roll(0, 800)));
        addChild(sprite, roll(-2, 2));
        // A roll of 7 gives a pause of 0.7 s, so with the 0.4 s move the callback's roll comes
        // about 1.1 s after the spawn. That makes the order of rolls depend on how actions are
        // stepped.
        const float pause = static_cast<float>(roll(0, 9)) / 10;
        sprite->runAction(eng::Sequence::create({eng::DelayTime::create(pause),
                                                 eng::MoveBy::create(0.4f, eng::Point(30, -20)),
                                                 eng::CallFunc::create([this, sprite] {
                                                     sprite->setRotation(static_cast<float>(roll(0, 359)));
                                                 })}));
        m_sprites.push_back(sprite);
        // The ninth sprite makes the size 9 and the oldest goes, so at most eight stay. The
        // pointer must leave the list together with the child, or a later pass would remove a node
        // the layer no longer holds.
        if (m_sprites.size() > 8) {
            removeChild(m_sprites.front());
            m_sprites.erase(m_sprites.begin());
        }
    }

    // Belongs to play() and is shared by both of its scenes; it must exist whenever the layer
    // rolls.
    std::vector<int>& m_rolls;
    std::vector<eng::Sprite*> m_sprites;  // children, oldest first
};

/// Everything a rule could read: each node's place, turn, scale, opacity and visibility, in tree
/// order, with the particle counts, the rolls made, the frame count and the game's next roll.
void describe(const eng::Node& node, std::ostringstream& out, int depth) {
    char line[160];
    // The width depth * 2 pads an empty string, so depth 2 gives four spaces. Differences that
    // vanish in three decimals go unseen, and snprintf cuts a line that does not fit instead of
    // overrunning the buffer.
    std::snprintf(line, sizeof line, "%*s(%.3f, %.3f) %.3f° ×%.3f/%.3f α%d %s z%d\n", depth * 2, "",
                  node.getPosition().x, node.getPosition().y, node.getRotation(), node.getScaleX(),
                  node.getScaleY(), node.getOpacity(), node.isVisible() ? "shown" : "hidden", node.getZOrder());
    out << line;
    if (const auto* sparks = dynamic_cast<const eng::ParticleSystem*>(&node)) {
        out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << sparks->getParticleCount() << " particles\n";
    }
    for (const eng::Node* child : node.getChildren()) describe(*child, out, depth + 1);
}

class StepWithoutDrawing : public HeadlessFixture {
protected:
    static constexpr int kFrames = 150;
    // The fade begins before frame 60 is run, which leaves frames 60 to 150, 91 in all, for the
    // fade and the second scene.
    static constexpr int kFadeFrame = 60;

    void SetUp() override {
        HeadlessFixture::SetUp();
        eng::FileUtils::shared().setSearchPaths({assets.path().string()});
        ASSERT_TRUE(paintTexture(6, 6, [](int, int) { return kWhite; })->saveToPng(assets.file("spark.png")));
        FILE* file = std::fopen(assets.file("sparks.plist").c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fputs(kSparks, file);
        std::fclose(file);
    }
    void TearDown() override {
        HeadlessFixture::TearDown();
        eng::TextureCache::shared().removeAllTextures();
        eng::FileUtils::shared().setSearchPaths({});
    }

    static eng::Scene* rollingScene(std::vector<int>& rolls) {
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(RollingLayer::create(rolls));
        return scene;
    }

    /// Plays the same seeded run from a fresh director: a rolling scene, then a fade to another.
    std::string play(bool drawEveryFrame) {
        eng::Director& director = eng::Director::shared();
        // The director is shared, so a second play() could otherwise carry on from the first one's
        // scene and frame count.
        director.reset();
        drainPool();
        director.setAnimationInterval(kFrameInterval);
        // Both generators start each run from the same state; without that, two runs could differ
        // for a reason other than drawing.
        eng::random::reseed();
        eng::random::looks().seed(kRandomSeed);
        eng::SoftwareRenderer renderer(120, 200);
        director.setRenderer(&renderer);
        std::vector<int> rolls;
        director.runWithScene(rollingScene(rolls));
        for (int frame = 1; frame <= kFrames; ++frame) {
            if (frame == kFadeFrame) director.replaceScene(eng::TransitionFade::create(0.5f, rollingScene(rolls)));
            const float dt = static_cast<float>(director.getAnimationInterval());
            if (drawEveryFrame) {
                director.advance(dt);
            } else {
                director.step(dt);
            }
        }
        std::ostringstream out;
        describe(*director.getRunningScene(), out, 0);
        out << rolls.size() << " rolls:";
        for (int roll : rolls) out << ' ' << roll;
        // Drawing one more number compares the generator's state too: it catches draws that did
        // not go through roll() and so are not in the list.
        out << "\nframes " << director.getTotalFrames() << ", next roll " << eng::random::next() << "\n";
        // The renderer is a local here, so the director has to let go of it before play() returns.
        director.setRenderer(nullptr);
        return out.str();
    }

    TempDir assets;
};

TEST_F(StepWithoutDrawing, ASeededRunEndsTheSameWithAndWithoutDrawing) {
    const std::string drawn = play(true);
    // Without this check two runs that both lack the emitter would agree and the particles would
    // go untested.
    ASSERT_NE(drawn.find("particles"), std::string::npos) << "the spark emitter did not load:\n" << drawn;
    EXPECT_EQ(play(false), drawn);
}

TEST_F(StepWithoutDrawing, StepLeavesTheTargetUntouchedAndDrawSceneFillsIt) {
    eng::SoftwareRenderer renderer(48, 80);
    eng::Director::shared().setRenderer(&renderer);
    eng::Scene* scene = runScene();
    eng::Sprite* block = eng::Sprite::create("spark.png");
    // Six pixels times 40 makes a block 240 wide and high, reaching from (120, 280) to (360, 520),
    // so the sampled centre lies well inside.
    block->setScale(40);
    block->setPosition(240, 400);
    scene->addChild(block);
    const eng::Color4B before = renderer.pixelAtDesign(eng::Point(240, 400));

    const unsigned long frames = eng::Director::shared().getTotalFrames();
    eng::Director::shared().step(static_cast<float>(kFrameInterval));
    EXPECT_EQ(renderer.pixelAtDesign(eng::Point(240, 400)), before);
    EXPECT_EQ(eng::Director::shared().getTotalFrames(), frames + 1);

    eng::Director::shared().drawScene();
    EXPECT_TRUE(colorNear(renderer.pixelAtDesign(eng::Point(240, 400)), kWhite));
    // drawScene shows what the step left and is not a frame of its own, so the count stays at one
    // more than before.
    EXPECT_EQ(eng::Director::shared().getTotalFrames(), frames + 1);
    eng::Director::shared().setRenderer(nullptr);
}

}  // namespace
}  // namespace vorn::test
