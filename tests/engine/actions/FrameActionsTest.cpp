#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/FlipX.h"
#include "engine/actions/FlipY.h"
#include "engine/actions/FrameDisplay.h"
#include "engine/actions/Flippable.h"
#include "engine/actions/Hide.h"
#include "engine/actions/Place.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/base/RefPtr.h"
#include "tests/engine/actions/ActionTestSupport.h"

// The real frame class lives with the sprites; this program only needs something to hand around.
namespace eng {
class SpriteFrame : public Ref {};
}  // namespace eng

namespace {

using eng::RefPtr;
using eng::SpriteFrame;

/// Stands in for a sprite: shows frames and mirrors, and remembers what it was told.
class PictureNode : public eng::Node, public eng::FrameDisplay, public eng::Flippable {
public:
    // Every call is recorded, repeats included, so a test can check the order and also that no
    // frame was set twice.
    void setDisplayFrame(SpriteFrame* frame) override {
        shown = frame;
        history.push_back(frame);
    }
    SpriteFrame* getDisplayFrame() const override { return shown; }
    void setFlipX(bool flipped) override { flipX = flipped; }
    void setFlipY(bool flipped) override { flipY = flipped; }
    bool isFlipX() const override { return flipX; }
    bool isFlipY() const override { return flipY; }

    SpriteFrame* shown = nullptr;
    std::vector<SpriteFrame*> history;
    bool flipX = false;
    bool flipY = false;
};

class FrameActions : public vorn::test::ActionFixture {
protected:
    // The base class must run first because it creates the scene. The original frame is shown and
    // the history then emptied, so tests start with a known picture and no entries.
    void SetUp() override {
        ActionFixture::SetUp();
        picture = new PictureNode;
        scene->addChild(picture);
        picture->release();
        for (auto& frame : frames) frame = makeFrame();
        picture->setDisplayFrame(original.get());
        picture->history.clear();
    }
    eng::Animation* animation(bool restore) {
        std::vector<SpriteFrame*> list{frames[0].get(), frames[1].get(), frames[2].get()};
        return eng::Animation::createWithSpriteFrames(list, 0.1f, restore);
    }

    PictureNode* picture = nullptr;
    static RefPtr<SpriteFrame> makeFrame() {
        RefPtr<SpriteFrame> frame(new SpriteFrame);
        frame->release();  // the handle keeps the only reference
        return frame;
    }

    RefPtr<SpriteFrame> original = makeFrame();
    RefPtr<SpriteFrame> frames[3];
};

TEST_F(FrameActions, AnimateShowsEachFrameForItsDelayAndCanPutTheOriginalBack) {
    for (bool restore : {false, true}) {
        picture->history.clear();
        eng::Animate* animate = eng::Animate::create(animation(restore));
        EXPECT_FLOAT_EQ(animate->getDuration(), 0.3f);
        picture->runAction(animate);
        stepFrames(4);  // 0.089 s: still the first frame
        EXPECT_EQ(picture->shown, frames[0].get());
        // The fifth step reaches 0.111 s, past the first delay of 0.1 s.
        stepFrames(1);
        EXPECT_EQ(picture->shown, frames[1].get());
        stepSeconds(0.3);
        std::vector<SpriteFrame*> expected{frames[0].get(), frames[1].get(), frames[2].get()};
        // Restoring counts as one more display call, so the history has four entries instead of
        // three.
        if (restore) expected.push_back(original.get());
        EXPECT_EQ(picture->history, expected) << "restore " << restore;
        // Without restore the last animation frame is still showing. Putting the original back
        // gives the next round the picture it is expected to restore.
        picture->setDisplayFrame(original.get());
    }
}

TEST_F(FrameActions, AnimationFramesStayAliveWhileTheAnimationHoldsThem) {
    RefPtr<eng::Animation> held(animation(false));
    // This count includes the animation's own reference, which must be the one that disappears.
    const unsigned before = frames[0]->referenceCount();
    held = nullptr;
    // The pool still holds the new animation after the handle lets go; only draining it frees the
    // animation and its frames' references.
    drainPool();
    EXPECT_EQ(frames[0]->referenceCount(), before - 1);
}

TEST_F(FrameActions, RepeatedAnimateLoopsBackToTheFirstFrame) {
    picture->runAction(eng::RepeatForever::create(eng::Animate::create(animation(false))));
    stepSeconds(0.3);
    // 0.3 s is 13.5 steps, so one more is certain to pass the end of the first round. The first
    // frame then stays up until 0.4 s.
    stepFrames(1);
    EXPECT_EQ(picture->shown, frames[0].get());
}

TEST_F(FrameActions, FlipAndVisibilityInstantsApplyWhenReached) {
    picture->runAction(eng::Sequence::create({eng::FlipX::create(true), eng::FlipY::create(true), eng::Hide::create(),
                                              eng::Place::create(eng::Point(5, 6))}));
    // Instant actions take no time, so a single step must carry out all four.
    stepFrames(1);
    EXPECT_TRUE(picture->flipX);
    EXPECT_TRUE(picture->flipY);
    EXPECT_FALSE(picture->isVisible());
    EXPECT_EQ(picture->getPosition(), eng::Point(5, 6));
    picture->runAction(eng::Sequence::create({eng::FlipX::create(false), eng::Show::create()}));
    stepFrames(1);
    EXPECT_FALSE(picture->flipX);
    EXPECT_TRUE(picture->isVisible());
}

TEST_F(FrameActions, NodesThatCannotShowFramesOrMirrorAreLeftAlone) {
    node->runAction(eng::Animate::create(animation(true)));
    node->runAction(eng::FlipX::create(true));
    stepSeconds(0.5);
    // The actions have no effect on a plain node but must still finish: the animation needs 0.3 s
    // of the 0.5 s stepped.
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

}  // namespace
