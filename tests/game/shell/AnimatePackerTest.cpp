/*
 * Checks how AnimatePacker reads animation packs, fills the shared frame and animation caches, and
 * hands out actions built from them. A test loads small packs from the fixture folder, then looks
 * at both the caches and the packer's own table, which must agree when packs overlap, fail to load
 * or are freed. The sequence tests go further and run the result on a sprite to see its effect.
 * The packer and the caches outlive a test, so the fixture notes each pack it loads and frees it
 * at the end.
 */
#include "Classes/shell/AnimatePacker.h"

#include <gtest/gtest.h>

#include "engine/actions/Animate.h"
#include "engine/actions/MoveTo.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/graphics/AnimationCache.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "tests/support/HeadlessFixture.h"

namespace {

std::string fixture(const std::string& name) { return std::string(VORN_TEST_FIXTURES) + "/shell/" + name; }

class AnimatePackerTest : public vorn::test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        runScene(scene.get());
        // The count is global, so it is cleared here for the tests that expect an exact number of
        // missing assets.
        eng::resetMissingAssetCount();
    }
    void TearDown() override {
        // A pack can be listed twice, or may never have loaded, so this also frees packs the
        // packer does not know at that point.
        for (const std::string& pack : loaded) packer.freeAnimations(pack);
        HeadlessFixture::TearDown();
    }

    // The name is noted before loading, so TearDown covers the pack even if a test stops halfway.
    // Packs are known by their full path, which is why the tests pass fixture(name) when they ask
    // about one.
    void load(const std::string& name) {
        loaded.push_back(fixture(name));
        packer.loadAnimations(loaded.back());
    }

    // Runs the action on a sprite of the running scene until it is over.
    eng::Sprite* runOnSprite(eng::Action* action) {
        eng::Sprite* sprite = eng::Sprite::create();
        scene->addChild(sprite);
        sprite->runAction(action);
        // One second at 45 frames a second, longer than the 0.6 s sequences below.
        stepFrames(45);
        return sprite;
    }

    // Gives the cached frame objects in the order asked. Comparing them with an animation's frames
    // compares pointers, so a match means the animation uses the very frames in the cache and not
    // copies with equal contents.
    static std::vector<eng::SpriteFrame*> framesNamed(std::initializer_list<const char*> names) {
        std::vector<eng::SpriteFrame*> frames;
        for (const char* name : names) frames.push_back(eng::SpriteFrameCache::shared().spriteFrameByName(name));
        return frames;
    }

    eng::RefPtr<eng::Scene> scene = eng::Scene::create();
    AnimatePacker& packer = *AnimatePacker::getInstance();
    std::vector<std::string> loaded;
};

TEST_F(AnimatePackerTest, PackLoadsItsSheetAndCachesItsAnimationsInFileOrder) {
    load("first.xml");

    ASSERT_TRUE(eng::AnimationCache::shared().hasAnimation("blink"));
    const eng::Animation* blink = eng::AnimationCache::shared().animationByName("blink");
    // The pack's sheet must have been loaded before its animations were built, or these frames
    // would not have been found.
    EXPECT_EQ(blink->getFrames(), framesNamed({"red", "blue"}));
    EXPECT_FLOAT_EQ(blink->getDelayPerUnit(), 0.1f);
    EXPECT_EQ(*packer.sheetsOfPack(fixture("first.xml")), std::vector<std::string>({"sheet.plist"}));
    EXPECT_EQ(eng::missingAssetCount(), 0);
}

TEST_F(AnimatePackerTest, LaterPackDefiningTheSameNameWinsInCacheAndTable) {
    load("first.xml");
    load("second.xml");

    const eng::Animation* shared = eng::AnimationCache::shared().animationByName("shared");
    // Frames, delay and flips must all come from the second pack; a mixture of the two definitions
    // would fail one of these checks.
    EXPECT_EQ(shared->getFrames(), framesNamed({"blue", "blue", "red"}));
    EXPECT_FLOAT_EQ(shared->getDelayPerUnit(), 0.3f);

    const Animate* record = packer.findAnimate("shared");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->spriteFrames, std::vector<std::string>({"blue", "blue", "red"}));
    EXPECT_FALSE(record->flipX);
    EXPECT_TRUE(record->flipY);
    EXPECT_NE(packer.findAnimate("blink"), nullptr);  // the earlier pack's other names stay
}

// Each case runs the sequence and reads the sprite afterwards, because the flip is seen on the
// sprite and not on the animation. The capitalised, numeric and padded spellings count as false,
// the same as having no flip at all.
TEST_F(AnimatePackerTest, OnlyTheExactTextTrueFlipsTheSequence) {
    load("flips.xml");
    const struct {
        const char* animation;
        bool flipped;
    } cases[] = {
        {"flip_exact", true}, {"flip_capital", false}, {"flip_one", false}, {"flip_padded", false}, {"flip_none", false},
    };
    for (const auto& c : cases) {
        eng::FiniteTimeAction* sequence = packer.getSequence(c.animation);
        ASSERT_NE(sequence, nullptr) << c.animation;
        eng::Sprite* sprite = runOnSprite(sequence);
        EXPECT_EQ(sprite->isFlipX(), c.flipped) << c.animation;
        EXPECT_FALSE(sprite->isFlipY()) << c.animation;
    }
}

TEST_F(AnimatePackerTest, FrameMissingFromEverySheetIsSkippedAndReported) {
    load("gappy.xml");

    const eng::Animation* gappy = eng::AnimationCache::shared().animationByName("gappy");
    // The frames on either side of the gap close up and keep their order, so one bad name does not
    // cost the whole animation.
    EXPECT_EQ(gappy->getFrames(), framesNamed({"red", "blue"}));
    EXPECT_FLOAT_EQ(gappy->getDelayPerUnit(), 0.0f);  // "fast" is not a number
    EXPECT_EQ(eng::missingAssetCount(), 1);
}

TEST_F(AnimatePackerTest, UnreadablePacksLoadNothing) {
    for (const char* pack : {"broken.xml", "no_such_pack.xml"}) {
        load(pack);
        EXPECT_EQ(packer.sheetsOfPack(fixture(pack)), nullptr) << pack;
    }
    // A failed pack must leave nothing behind, whether it breaks while being parsed or does not
    // exist. Lookups by name then give null from each of the packer's getters.
    EXPECT_FALSE(eng::AnimationCache::shared().hasAnimation("never_loaded"));
    EXPECT_EQ(packer.findAnimate("never_loaded"), nullptr);
    EXPECT_EQ(packer.getAnimate("never_loaded"), nullptr);
    EXPECT_EQ(packer.getSequence("never_loaded"), nullptr);
    EXPECT_FALSE(eng::SpriteFrameCache::shared().hasSpriteFrame("red"));
}

TEST_F(AnimatePackerTest, FreeingAPackForgetsItsFramesAndAnimations) {
    load("first.xml");
    ASSERT_NE(packer.getAnimate("blink"), nullptr);

    packer.freeAnimations(fixture("first.xml"));
    // Freeing must clear three places: the animation cache, the packer's table and the sheet's
    // frames. A leftover in one of them would let a later lookup find half a pack.
    EXPECT_EQ(packer.getAnimate("blink"), nullptr);
    EXPECT_EQ(packer.findAnimate("shared"), nullptr);
    EXPECT_EQ(packer.sheetsOfPack(fixture("first.xml")), nullptr);
    EXPECT_FALSE(eng::SpriteFrameCache::shared().hasSpriteFrame("red"));

    load("first.xml");  // and it can be loaded again
    EXPECT_NE(packer.getAnimate("blink"), nullptr);
}

TEST_F(AnimatePackerTest, SequencesRunTheirActionsLeftToRight) {
    // Makes new actions on each call, so the two sequences do not share any action objects.
    auto moves = [] {
        return std::vector<eng::FiniteTimeAction*>{eng::MoveTo::create(0.1f, eng::Point(10, 0)),
                                                   eng::MoveTo::create(0.2f, eng::Point(20, 0)),
                                                   eng::MoveTo::create(0.3f, eng::Point(5, 5))};
    };
    std::vector<eng::FiniteTimeAction*> listed = moves();
    // Held by a reference because the sequence has to last until the loop below runs it.
    const eng::RefPtr<eng::FiniteTimeAction> fromList = AnimatePacker::createSequence(listed);
    listed = moves();
    // Everything after the null is not part of the list.
    const eng::RefPtr<eng::FiniteTimeAction> fromArguments =
        AnimatePacker::createSequence(listed[0], listed[1], listed[2], nullptr, eng::MoveTo::create(1, eng::Point()));

    for (eng::FiniteTimeAction* sequence : {fromList.get(), fromArguments.get()}) {
        // 0.1 + 0.2 + 0.3 s. If the move after the null were included, the duration would be 1.6
        // s.
        EXPECT_NEAR(sequence->getDuration(), 0.6f, 1e-5f);
        // The moves go to fixed points, so the sprite ends at (5, 5) only if the third move runs
        // last.
        EXPECT_EQ(runOnSprite(sequence)->getPosition(), eng::Point(5, 5));
    }
}

}  // namespace
