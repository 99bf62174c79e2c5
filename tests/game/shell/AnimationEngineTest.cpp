/*
 * Checks which packs AnimationEngine loads for the game, and in what order, using a small asset
 * tree in place of the full one. The engine fills the shared animation and sprite frame caches,
 * and the tests read those caches or ask the engine for an animation by name. Since the caches
 * outlive a test, they are emptied both before and after each one.
 */
#include "Classes/shell/AnimationEngine.h"

#include <gtest/gtest.h>

#include "Classes/shell/AnimatePacker.h"
#include "engine/actions/Animate.h"
#include "engine/base/Log.h"
#include "engine/graphics/AnimationCache.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/io/FileUtils.h"
#include "tests/support/SavedSearchPaths.h"

namespace {

// A game asset tree holding two of the nine packs (gears/gear_anim01.xml and
// enemys/enemy_animations.xml, both defining "overlap") and the drop-item sheet.
class AnimationEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::FileUtils::shared().setSearchPaths({std::string(VORN_TEST_FIXTURES) + "/shell/game"});
        forgetEverything();
    }
    void TearDown() override {
        forgetEverything();
    }

    // The packs are freed through the packer first, because clearing the two caches does not touch
    // the packer's own table.
    static void forgetEverything() {
        for (const char* pack : {"gears/gear_anim01.xml", "enemys/enemy_animations.xml"})
            AnimatePacker::getInstance()->freeAnimations(pack);
        eng::AnimationCache::shared().removeAllAnimations();
        eng::SpriteFrameCache::shared().removeAllSpriteFrames();
    }

    vorn::test::SavedSearchPaths m_usualSearchPaths;
};

TEST_F(AnimationEngineTest, OnlyKindOneLoadsTheGamePacksAndTheDropItemSheet) {
    const struct {
        int kind;
        bool loads;
    } cases[] = {{0, false}, {2, false}, {3, false}, {1, true}};
    // Kinds 0, 2 and 3 must load nothing, so each kind starts from empty caches; otherwise what
    // kind 1 loads could leak into another case.
    for (const auto& c : cases) {
        AnimationEngine::sharedEngine()->loadAnimation(c.kind);
        EXPECT_EQ(eng::AnimationCache::shared().hasAnimation("gear_spin"), c.loads) << "kind " << c.kind;
        EXPECT_EQ(eng::SpriteFrameCache::shared().hasSpriteFrame("drop_coin"), c.loads) << "kind " << c.kind;
        forgetEverything();
    }
}

TEST_F(AnimationEngineTest, LaterPacksOfTheGameOrderReplaceEarlierNames) {
    AnimationEngine::sharedEngine()->loadGameAnimation();
    eng::RefPtr<eng::Animate> overlap = AnimationEngine::sharedEngine()->getAnimateByName("overlap");
    ASSERT_TRUE(overlap);
    EXPECT_FLOAT_EQ(overlap->getDuration(), 1.0f);  // the enemy pack's two frames of 0.5 s
}

TEST_F(AnimationEngineTest, AskingForAnAnimationNoPackDefinesIsAMissingAsset) {
    AnimationEngine::sharedEngine()->loadGameAnimation();
    // Reset after loading, so that only the failed lookup is counted and not the packs this asset
    // tree lacks.
    eng::resetMissingAssetCount();
    EXPECT_EQ(AnimationEngine::sharedEngine()->getAnimateByName("not_in_any_pack"), nullptr);
    EXPECT_EQ(eng::missingAssetCount(), 1);
}

}  // namespace
