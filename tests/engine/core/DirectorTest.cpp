/*
 * Drives the director through scene changes frame by frame and checks the order in which scenes
 * enter, are shown, exit, are cleaned up and die. Scenes write those events to a journal owned by
 * the fixture, and the tests compare the whole journal. A change is only asked for at the call and
 * carried out in a later frame, so steps between calls matter. Further tests cover fades, which
 * block input and overlap the lives of two scenes, then pausing, and finally the vertices a colour
 * layer hands to a renderer.
 */
#include "engine/core/Director.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/Layer.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/core/TransitionFade.h"
#include "engine/events/KeypadDispatcher.h"
#include "engine/events/TouchDispatcher.h"
#include "tests/support/HeadlessFixture.h"

namespace {

using eng::Director;
using eng::Scene;

/// A scene that writes its life hooks and its death into a shared journal.
class JournalScene : public Scene {
public:
    // The new scene belongs to the autorelease pool, so a caller must hand it to the director or a
    // parent before the pool drains. The constructor is private to make this the way in.
    static JournalScene* create(std::string name, std::vector<std::string>& journal) {
        auto* scene = new JournalScene(std::move(name), journal);
        scene->init();
        scene->autorelease();
        return scene;
    }
    // Even the destructor writes to the journal, which is held by reference, so the journal has to
    // outlive the scene.
    ~JournalScene() override { m_journal.push_back(m_name + " dies"); }

    // Each hook calls the base first and writes its line after, so a line means that the base
    // class has finished that stage.
    void onEnter() override {
        Scene::onEnter();
        m_journal.push_back(m_name + " enters");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        m_journal.push_back(m_name + " shown");
    }
    void onExit() override {
        Scene::onExit();
        m_journal.push_back(m_name + " exits");
    }
    void cleanup() override {
        Scene::cleanup();
        m_journal.push_back(m_name + " cleanup");
    }
    // Scheduled as a selector by some tests; ticks then shows whether the scene's time is running.
    void tick(float) { ++ticks; }
    const std::string& name() const { return m_name; }

    int ticks = 0;

private:
    JournalScene(std::string name, std::vector<std::string>& journal) : m_name(std::move(name)), m_journal(journal) {}
    std::string m_name;
    std::vector<std::string>& m_journal;
};

class DirectorTest : public vorn::test::HeadlessFixture {
public:
    // Public, like the journal, because the table of changes below calls it from lambdas outside
    // the class.
    JournalScene* scene(const char* name) { return JournalScene::create(name, journal); }
    std::vector<std::string> journal;
};

using Journal = std::vector<std::string>;

TEST_F(DirectorTest, ReplaceExitsCleansAndFreesTheOldSceneAtTheNextFrame) {
    runScene(scene("a"));
    Director::shared().replaceScene(scene("b"));
    EXPECT_EQ(journal, (Journal{"a enters", "a shown"}));  // nothing happens until the frame
    stepFrames(1);
    // The old scene is gone completely before the new one enters, unlike in a fade, where the new
    // one enters first.
    EXPECT_EQ(journal, (Journal{"a enters", "a shown", "a exits", "a cleanup", "a dies", "b enters", "b shown"}));
}

TEST_F(DirectorTest, PushKeepsTheSceneBelowAndPopFreesTheTopOne) {
    JournalScene* below = scene("below");
    runScene(below);
    below->schedule(&JournalScene::tick);
    Director::shared().pushScene(scene("popup"));
    stepFrames(1);
    // Read after the frame that carries out the push, so a tick in that same frame does not
    // disturb the comparison.
    const int ticksWhenCovered = below->ticks;
    stepFrames(5);
    EXPECT_EQ(below->ticks, ticksWhenCovered);  // exited, so its selectors are paused
    EXPECT_EQ(Director::shared().getSceneCount(), 2);

    Director::shared().popScene();
    stepFrames(1);
    EXPECT_EQ(Director::shared().getRunningScene(), below);
    stepFrames(2);
    // The selector resumes by itself when the scene enters again; scheduling it a second time is
    // not needed.
    EXPECT_EQ(below->ticks, ticksWhenCovered + 2);  // not cleaned up: the selector survived
    // "below" exits and enters twice without a cleanup line, whereas "popup" is cleaned up and
    // freed.
    EXPECT_EQ(journal, (Journal{"below enters", "below shown", "below exits", "popup enters", "popup shown",
                                "popup exits", "popup cleanup", "popup dies", "below enters", "below shown"}));
}

// The top scene popped and a popup pushed in the same frame (a run's end showing its result over
// the scene below): the popped scene is cleaned up and freed, the one below waits under the popup.
TEST_F(DirectorTest, APopThenAPushInOneFrameFreesThePoppedScene) {
    runScene(scene("below"));
    Director::shared().pushScene(scene("top"));
    stepFrames(1);
    // Drops the lines of the set-up, so the expectation holds just the one frame under test.
    journal.clear();
    Director::shared().popScene();
    Director::shared().pushScene(scene("popup"));
    stepFrames(1);
    // "below" has no line here: it is not entered between the pop and the push. With the popup on
    // top, two scenes remain.
    EXPECT_EQ(journal, (Journal{"top exits", "top cleanup", "top dies", "popup enters", "popup shown"}));
    EXPECT_EQ(Director::shared().getSceneCount(), 2);
}

TEST_F(DirectorTest, SceneChangeAskedFromASelectorWaitsForTheSafePoint) {
    JournalScene* first = scene("a");
    runScene(first);
    // Asks for the change from inside its own update, while the scheduler is still running
    // callbacks of the scene that is to be replaced.
    struct Switcher : eng::Node {
        std::vector<std::string>* journal = nullptr;
        Scene* next = nullptr;
        void update(float) override {
            // next is cleared after the first request, so a later update asks for nothing.
            if (!next) return;
            Director::shared().replaceScene(next);
            // Records whether the running scene changed during the call itself.
            journal->push_back(Director::shared().getRunningScene() == next ? "switched at once" : "asked");
            next = nullptr;
        }
    };
    auto* switcher = new Switcher;
    switcher->journal = &journal;
    switcher->next = scene("b");
    first->addChild(switcher);
    // Gives up the reference from new; the parent now keeps the node alive.
    switcher->release();
    switcher->scheduleUpdate();
    stepFrames(1);
    // "asked" stands before "a exits", so the old scene was still whole while its child's update
    // ran.
    EXPECT_EQ(journal, (Journal{"a enters", "a shown", "asked", "a exits", "a cleanup", "a dies", "b enters",
                                "b shown"}));
}

TEST_F(DirectorTest, PoppingTheLastSceneLeavesNoneRunning) {
    runScene(scene("only"));
    Director::shared().popScene();
    stepFrames(1);
    EXPECT_EQ(Director::shared().getRunningScene(), nullptr);
    Director::shared().popScene();  // nothing left: logged, harmless
    stepFrames(1);
    EXPECT_EQ(journal.back(), "only dies");
}

TEST_F(DirectorTest, FadeBlocksTouchesEntersTheNewSceneAtOnceAndFinishesAfterItsTime) {
    runScene(scene("old"));
    Director::shared().replaceScene(eng::TransitionFade::create(0.5f, scene("new")));
    stepFrames(1);
    EXPECT_FALSE(eng::TouchDispatcher::shared().isDispatchEvents());
    // While the fade runs, the new scene has entered but is not yet shown, and the old one has not
    // exited.
    EXPECT_EQ(journal, (Journal{"old enters", "old shown", "new enters"}));

    stepSeconds(0.5);
    EXPECT_TRUE(eng::TouchDispatcher::shared().isDispatchEvents());
    // The old scene exits before the new one is shown, but its cleanup and death come after.
    EXPECT_EQ(journal, (Journal{"old enters", "old shown", "new enters", "old exits", "new shown", "old cleanup",
                                "old dies"}));
    // The fade has handed over to its target and does not stay on the stack as a scene of its own.
    EXPECT_EQ(Director::shared().getSceneCount(), 1);
    EXPECT_EQ(dynamic_cast<JournalScene*>(Director::shared().getRunningScene()) != nullptr, true);
}

TEST_F(DirectorTest, ResetDuringAFadeEndsBothScenes) {
    runScene(scene("old"));
    Director::shared().replaceScene(eng::TransitionFade::create(0.5f, scene("new")));
    stepFrames(2);
    Director::shared().reset();
    drainPool();
    EXPECT_TRUE(eng::TouchDispatcher::shared().isDispatchEvents());
    // Looks for each line anywhere in the journal, since this test does not fix the order in which
    // a reset ends the two scenes.
    for (const char* line : {"old exits", "new exits", "old dies", "new dies"}) {
        EXPECT_NE(std::find(journal.begin(), journal.end(), line), journal.end()) << line;
    }
}

/// A scene change asked for while a fade is still running, and how the scenes end up.
struct ChangeDuringFade {
    const char* name;
    bool fadeIsPushed;  // the fade to "a" was pushed over "old" instead of replacing it
    // Receives the fixture so that it can create further scenes that write to the same journal.
    void (*change)(DirectorTest& test);
    // The complete journal from the first scene on, including the early end of the fade.
    Journal expected;
    const char* runningAtTheEnd;
    // Counts the whole stack, so a pushed scene adds to the one beneath it.
    int scenesAtTheEnd;
};

class ChangeDuringFadeTest : public DirectorTest, public ::testing::WithParamInterface<ChangeDuringFade> {};

// In all rows "old exits" and "a shown" come before the effects of the later change. A second fade
// lets "b" enter before "a" exits, a plain replace frees "a" first, and a push leaves "a" without
// cleanup beneath "b". Popping a pushed fade frees "a" and enters "old" again.
const ChangeDuringFade kChangesDuringFade[] = {
    {"SecondFade", false,
     [](DirectorTest& t) { Director::shared().replaceScene(eng::TransitionFade::create(0.5f, t.scene("b"))); },
     {"old enters", "old shown", "a enters", "old exits", "a shown", "old cleanup", "old dies", "b enters", "a exits",
      "b shown", "a cleanup", "a dies"},
     "b", 1},
    {"PlainReplace", false, [](DirectorTest& t) { Director::shared().replaceScene(t.scene("b")); },
     {"old enters", "old shown", "a enters", "old exits", "a shown", "old cleanup", "old dies", "a exits",
      "a cleanup", "a dies", "b enters", "b shown"},
     "b", 1},
    {"Push", false, [](DirectorTest& t) { Director::shared().pushScene(t.scene("b")); },
     {"old enters", "old shown", "a enters", "old exits", "a shown", "old cleanup", "old dies", "a exits",
      "b enters", "b shown"},
     "b", 2},
    {"PopOfAPushedFade", true, [](DirectorTest&) { Director::shared().popScene(); },
     {"old enters", "old shown", "a enters", "old exits", "a shown", "a exits", "a cleanup", "a dies", "old enters",
      "old shown"},
     "old", 1},
};

TEST_P(ChangeDuringFadeTest, FadeFinishesFirstAndTheLaterChangeWins) {
    const ChangeDuringFade& c = GetParam();
    runScene(scene("old"));
    Scene* fade = eng::TransitionFade::create(0.5f, scene("a"));
    if (c.fadeIsPushed) {
        Director::shared().pushScene(fade);
    } else {
        Director::shared().replaceScene(fade);
    }
    // Starts the fade but leaves it unfinished, which is the state the change has to meet.
    stepFrames(5);
    c.change(*this);
    // Long enough for a second fade of 0.5 s to end too; the drain then releases what the pool
    // still holds, so that late deaths reach the journal.
    stepFrames(100);
    drainPool();

    EXPECT_EQ(journal, c.expected);
    auto* running = dynamic_cast<JournalScene*>(Director::shared().getRunningScene());
    // Also fails if a transition is still the running scene, because the cast to JournalScene then
    // gives null.
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->name(), c.runningAtTheEnd);
    EXPECT_TRUE(running->isRunning());  // entered: its actions and selectors run, its layers hear input
    EXPECT_EQ(Director::shared().getSceneCount(), c.scenesAtTheEnd);
    EXPECT_TRUE(eng::TouchDispatcher::shared().isDispatchEvents());
    EXPECT_TRUE(eng::KeypadDispatcher::shared().isDispatchEvents());
}

// The names go to GoogleTest unchanged, so they must consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ChangeDuringFadeTest, ::testing::ValuesIn(kChangesDuringFade),
                         [](const ::testing::TestParamInfo<ChangeDuringFade>& info) { return info.param.name; });

// The push ends the fade early and takes the fade's place on top of "a". The pop must therefore
// uncover "a" itself, entered and shown, and not the transition that led to it.
TEST_F(DirectorTest, PushedSceneAfterACutShortFadePopsBackToTheFadesNewScene) {
    runScene(scene("old"));
    Director::shared().replaceScene(eng::TransitionFade::create(0.5f, scene("a")));
    stepFrames(5);
    Director::shared().pushScene(scene("popup"));
    stepFrames(1);
    Director::shared().popScene();
    stepFrames(1);
    auto* running = dynamic_cast<JournalScene*>(Director::shared().getRunningScene());
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->name(), "a");
    EXPECT_TRUE(running->isRunning());
    EXPECT_EQ(journal.back(), "a shown");
}

/// Counts the touches and back keys it hears.
class InputCounter : public eng::Layer {
public:
    static InputCounter* create() {
        InputCounter* layer = eng::createAutoreleased<InputCounter>();
        layer->setTouchEnabled(true);
        layer->setKeypadEnabled(true);
        return layer;
    }
    bool onTouchBegan(eng::Touch*) override {
        ++heard;
        return false;
    }
    void keyBackClicked() override { ++heard; }
    // Shared by touches and back keys, so one round of input adds 2 when both arrive.
    int heard = 0;
};

TEST_F(DirectorTest, FadeKeepsTouchesAndTheBackKeyFromBothScenesUntilItEnds) {
    Scene* old = scene("old");
    InputCounter* oldLayer = InputCounter::create();
    old->addChild(oldLayer);
    runScene(old);
    Scene* next = scene("new");
    InputCounter* newLayer = InputCounter::create();
    next->addChild(newLayer);
    // One round is a touch that begins and ends, followed by the back key. The touch end is sent
    // so that no touch stays open between rounds.
    auto sendInput = [] {
        eng::TouchDispatcher::shared().dispatchBegan(1, {10, 10});
        eng::TouchDispatcher::shared().dispatchEnded(1, {10, 10});
        eng::KeypadDispatcher::shared().dispatchBackClicked();
    };

    Director::shared().replaceScene(eng::TransitionFade::create(0.5f, next));
    stepFrames(1);
    sendInput();
    // Both layers have entered by now and have input enabled, so zero on both shows that the fade
    // holds the input back.
    EXPECT_EQ(oldLayer->heard, 0);
    EXPECT_EQ(newLayer->heard, 0);

    stepSeconds(0.5);
    sendInput();
    // One touch and one back key. The old layer is not read again, because its scene is freed when
    // the fade ends.
    EXPECT_EQ(newLayer->heard, 2);
}

TEST_F(DirectorTest, StoppedAnimationRunsNoFramesAndPauseFreezesTimeOnly) {
    JournalScene* s = scene("a");
    runScene(s);
    s->schedule(&JournalScene::tick);
    // Taken as a base because the director's frame count does not start at zero for this test.
    const unsigned long framesBefore = Director::shared().getTotalFrames();

    Director::shared().stopAnimation();
    stepFrames(5);
    // With the animation stopped, frames are not even counted.
    EXPECT_EQ(Director::shared().getTotalFrames(), framesBefore);
    Director::shared().startAnimation();

    Director::shared().pause();
    stepFrames(5);
    // No frame ran between scheduling and stopping, so the selector has not fired yet. During a
    // pause frames are still counted, five here, but the scene's time stands still.
    EXPECT_EQ(s->ticks, 0);
    EXPECT_EQ(Director::shared().getTotalFrames(), framesBefore + 5);
    Director::shared().resume();
    stepFrames(5);
    EXPECT_EQ(s->ticks, 5);
}

/// Keeps every triangle drawn.
class RecordingRenderer : public eng::Renderer {
public:
    void beginFrame() override { ++frames; }
    void endFrame() override {}
    void drawTriangles(const eng::Texture2D* texture, const eng::Vertex* vertices, int vertexCount, const int*,
                       int indexCount, eng::BlendMode) override {
        // Holds for each draw call of the scene: untextured, and two triangles of three indices.
        EXPECT_EQ(texture, nullptr);
        EXPECT_EQ(indexCount, 6);
        // Replaces the vertices of the call before, so drawn ends up with those of the last draw
        // call.
        drawn.assign(vertices, vertices + vertexCount);
    }
    void pushClip(const eng::Rect&) override {}
    void popClip() override {}
    int frames = 0;
    std::vector<eng::Vertex> drawn;
};

TEST_F(DirectorTest, ColorLayerFillsItsRectInDisplayedColourInWorldPoints) {
    RecordingRenderer renderer;
    Director::shared().setRenderer(&renderer);
    Scene* s = runScene();
    eng::Node* holder = eng::Node::create();
    holder->setPosition(100, 200);
    holder->setOpacity(128);
    // Without this the holder's opacity would stay its own and the layer would be drawn with alpha
    // 255.
    holder->setCascadeOpacityEnabled(true);
    s->addChild(holder);
    // The layer sits at the holder's origin, so its 50 by 40 rectangle reaches from (100, 200) to
    // (150, 240) in world points.
    holder->addChild(eng::ColorLayer::create(eng::Color4B{10, 20, 30, 255}, 50, 40));
    stepFrames(1);

    ASSERT_EQ(renderer.drawn.size(), 4u);
    EXPECT_EQ(renderer.drawn[0].position, (eng::Point{100, 200}));
    // Vertex 2 is the corner opposite vertex 0, so these two fix both position and size.
    EXPECT_EQ(renderer.drawn[2].position, (eng::Point{150, 240}));
    // The layer's alpha 255 scaled by the holder's 128 out of 255 gives 128; red, green and blue
    // stay as given.
    EXPECT_EQ(renderer.drawn[0].color, (eng::Color4B{10, 20, 30, 128}));
    // One frame comes from runScene, the other from the step above.
    EXPECT_EQ(renderer.frames, 2);
}

}  // namespace
