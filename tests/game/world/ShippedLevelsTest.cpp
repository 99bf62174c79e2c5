// Every shipped level map builds a whole level world: nothing missing, a road to walk, the Vorn;
// the gold map its timed treasure field.

#include <gtest/gtest.h>

#include "Classes/data/LevelManager.h"
#include "Classes/shell/AnimationEngine.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/ProfileKeys.h"
#include "Classes/world/GameWorldLayer.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/tmx/TMXTiledMap.h"
#include "tests/game/world/GoldRun.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LogCapture.h"

namespace {

// Runs on the real animations and counts assets that could not be found; the captured log is
// printed when that count is not zero.
class ShippedLevelsTest : public vorn::test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        AnimationEngine::sharedEngine()->loadGameAnimation();
        // Reset after the animations load, so the count covers what building the worlds asks for.
        eng::resetMissingAssetCount();
    }
    vorn::test::LogCapture m_log;
};

TEST_F(ShippedLevelsTest, EveryChapterOneLevelBuildsWithNothingMissing) {
    const LevelManager& levels = *GameDirector::sharedDirector()->getLevelManager();
    GameProfileConfig& profile = *GameDirector::sharedDirector()->getProfileConfig();
    for (int level = 1; level <= 16; ++level) {
        const Level_Info info = levels.getLevelInfoById(1, level);
        // The wave script follows the level the profile says is being played.
        profile.setIntByTag(ProfileKeys::kSceneNumber.name, 1);
        profile.setIntByTag(ProfileKeys::kGameNumber.name, level);
        GameWorldLayer* world = GameWorldLayer::createWithGame(nullptr, info);
        // Stops the test here, since the checks below use the world's pointer.
        ASSERT_NE(world, nullptr) << info.mapPath;
        EXPECT_GT(world->getEnemyArray()->count(), 0u) << info.mapPath << ": its first wave";
        // Waypoints are summed over all the roads because a level need not use any particular one;
        // a walk needs at least two points.
        int waypoints = 0;
        for (int road = 1; road <= GameWorldLayer::kRoadCount; ++road)
            waypoints += static_cast<int>(world->getRoad(road)->count());
        EXPECT_GT(waypoints, 1) << info.mapPath;
        EXPECT_NE(world->getVorn(), nullptr) << info.mapPath;
        // The loop does not reset this count, so one missing asset also fails the levels after it;
        // the first path reported is the one to look at.
        EXPECT_EQ(eng::missingAssetCount(), 0) << info.mapPath << "\n" << m_log.text();
        drainPool();
    }
}

TEST_F(ShippedLevelsTest, TheGoldMapBuildsForAGoldRunWithNothingMissing) {
    // Kept alive for the whole test. The level info passed below is default-built, so it names no
    // gold map; the run set up here has to lead the layer to it.
    const vorn::test::GoldRun goldRun;
    GameWorldLayer* world = GameWorldLayer::createWithGame(nullptr, Level_Info());
    ASSERT_NE(world, nullptr);
    EXPECT_TRUE(world->isGoldMap());
    EXPECT_GT(world->getGoldTotalTime(), 0);
    EXPECT_GT(world->getCollactorTotal(), 0);
    EXPECT_EQ(eng::missingAssetCount(), 0) << m_log.text();
}

}  // namespace
