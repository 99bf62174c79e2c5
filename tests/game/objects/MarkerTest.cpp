/*
 * Checks the star and the sunbeam that decorate a level, each made on a running map and then
 * watched frame by frame through its sprites. The star plays one of two animations when an enemy
 * sets off and returns to an endless one; the sunbeam's ray swings without being asked. Both put
 * their sprites on the map at fixed z orders.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/objects/StarNode.h"
#include "Classes/objects/SunchineNode.h"
#include "Classes/shell/AnimatePacker.h"
#include "engine/base/Random.h"
#include "engine/actions/Animate.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "tests/game/objects/ObjectsFixture.h"

namespace {

using MarkerTest = ObjectsFixture;

// Which of the star's animations plays is a matter of chance, so a wait has to cover the longer
// one.
float longestPlayOf(std::initializer_list<const char*> animations) {
    float longest = 0;
    for (const char* name : animations)
        longest = std::max(longest, AnimationEngine::sharedEngine()->getAnimateByName(name)->getDuration());
    return longest;
}

TEST_F(MarkerTest, AStarStandsAboveTheMapAndRestsUntilAnEnemySetsOff) {
    eng::TMXTiledMap* map = runMap("");
    StarNode* star = StarNode::createWithMap(map, eng::Point(240, 780));
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->getParent(), map);
    eng::Sprite* sprite = star->getSprite();
    EXPECT_EQ(sprite->getParent(), map);
    EXPECT_EQ(sprite->getZOrder(), StarNode::kStarZ);
    EXPECT_EQ(sprite->getPosition(), eng::Point(240, 780));
    EXPECT_GT(sprite->getContentSize().width, 0) << "the picture start0.png";
    EXPECT_EQ(sprite->numberOfRunningActions(), 0);

    star->showEnemyStartAnimation();
    EXPECT_EQ(sprite->numberOfRunningActions(), 1);
    stepSeconds(2 * longestPlayOf({"star_wave_anim", "star_xuanzhuan_anim"}) + 0.1);
    EXPECT_TRUE(sprite->isFrameDisplayed(eng::SpriteFrameCache::shared().spriteFrameByName("star_rotate01.png")));
    EXPECT_EQ(sprite->numberOfRunningActions(), 1) << "back to the normal animation, forever";
    // A long wait shows that the normal animation neither ends nor piles up further actions.
    stepSeconds(30);
    EXPECT_EQ(sprite->numberOfRunningActions(), 1);
}

TEST_F(MarkerTest, EnemyStartsWaveOrSpinTheStarWithoutShiftingTheLevelsRolls) {
    eng::TMXTiledMap* map = runMap("");
    StarNode* star = StarNode::createWithMap(map, eng::Point(240, 780));
    const auto showsFirstFrameOf = [&](const char* animation) {
        const std::string& first = AnimatePacker::getInstance()->findAnimate(animation)->spriteFrames.front();
        return star->getSprite()->isFrameDisplayed(eng::SpriteFrameCache::shared().spriteFrameByName(first));
    };
    // Notes the roll that follows this seed, then seeds again. If the star drew from the shared
    // generator, the roll taken after twenty starts would differ.
    eng::random::seed(99);
    const long rollAfterwards = eng::random::next();
    eng::random::seed(99);
    int waves = 0, spins = 0;
    for (int start = 0; start < 20; ++start) {
        star->showEnemyStartAnimation();
        // One frame is enough to put the chosen animation's first picture on the sprite, which
        // tells the two apart.
        stepFrames(1);
        waves += showsFirstFrameOf("star_wave_anim");
        spins += showsFirstFrameOf("star_xuanzhuan_anim");
    }
    // Every start showed exactly one of the two first pictures.
    EXPECT_EQ(waves + spins, 20);
    EXPECT_GT(waves, 0);
    EXPECT_GT(spins, 0);
    EXPECT_EQ(eng::random::next(), rollAfterwards);
}

TEST_F(MarkerTest, TheSunbeamsRaySwaysTenDegreesEachWayFromTheGlowsCorner) {
    eng::TMXTiledMap* map = runMap("");
    SunchineNode* sun = SunchineNode::createWithMap(map, eng::Point(100, 600));
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->getParent(), map);
    eng::Sprite* glow = sun->getSprite();
    eng::Sprite* ray = sun->getForgroundSprite();
    EXPECT_EQ(glow->getPosition(), eng::Point(100, 600));
    EXPECT_EQ(glow->getZOrder(), SunchineNode::kSunchineZ);
    EXPECT_EQ(ray->getZOrder(), SunchineNode::kSunchineZ + 1);
    EXPECT_EQ(ray->getAnchorPoint(), eng::Point(1, 1));
    const eng::Rect glowBox = glow->getBoundingBox();
    // The anchor (1, 1) is the ray's own top right corner, so it turns about this point, 50 points
    // beyond the glow's corner in both directions.
    EXPECT_EQ(ray->getPosition(), eng::Point(glowBox.maxX() + 50, glowBox.maxY() + 50));

    float least = 0, most = 0;
    // The rotation is sampled in every frame, since a check at the end alone would miss the
    // extremes.
    for (int frame = 0; frame < framesFor(30); ++frame) {
        stepFrames(1);
        least = std::min(least, ray->getRotation());
        most = std::max(most, ray->getRotation());
    }
    EXPECT_FLOAT_EQ(most, 10);
    EXPECT_FLOAT_EQ(least, -10);
}

}  // namespace
