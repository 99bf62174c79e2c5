/*
 * Plays one level without a screen for a given number of frames, then clears up after it. play()
 * does the one-time setup, fills the profile, builds the world and runs it, and reaches tearDown()
 * even when no world could be built. tearDown() itself empties no texture, frame or animation
 * cache, unlike FuzzInput::reset(), as setUp() loads the game's animations only once.
 */
#include "fuzz/FuzzLevel.h"

#include "Classes/data/Level_Info.h"
#include "Classes/hud/GameWorldScene.h"
#include "Classes/shell/AnimationEngine.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/ProfileKeys.h"
#include "Classes/world/GameWorldLayer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "fuzz/FuzzInput.h"

namespace vorn::fuzz {
namespace {

// About 22.2 ms a frame, so 90 frames stand for two seconds of play.
constexpr double kFrameInterval = 1.0 / 45.0;
constexpr long kSeed = 1;

void drainPool() {
    // Destructors may autorelease in turn.
    while (eng::AutoreleasePool::shared().size() > 0) eng::AutoreleasePool::shared().drain();
}

}  // namespace

void FuzzLevel::setUp() {
    static bool done = false;
    if (done) return;
    done = true;
    FuzzInput::folder();
    FuzzInput::searchFolderFirst();
    eng::random::keepSeed(kSeed);
    eng::Director::shared().setAnimationInterval(kFrameInterval);
    AnimationEngine::sharedEngine()->loadGameAnimation();
}

bool FuzzLevel::play(const std::string& mapPath, int level, int frames, const Built& built) {
    setUp();
    GameProfileConfig& profile = *GameDirector::sharedDirector()->getProfileConfig();
    profile.setIntByTag(ProfileKeys::kSceneNumber.name, 1);
    profile.setIntByTag(ProfileKeys::kGameNumber.name, level);
    eng::random::reseed();
    Level_Info info;
    info.mapPath = mapPath;
    info.chapterIdx = 1;
    info.levelIdx = level;
    GameWorldLayer* world = GameWorldLayer::createWithGame(nullptr, info);
    if (world) {
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(world, 9);
        eng::Director::shared().runWithScene(scene);
        // One frame runs before the hook, so built() gets a world whose scene is already running;
        // with frames = 100 the world is run for 101.
        eng::Director::shared().runFrames(1);
        if (built) built(*world);
        eng::Director::shared().runFrames(frames);
        FuzzInput::draw(*scene);
    }
    tearDown();
    // Only the pointer's value is tested, as tearDown() may have freed the world.
    return world != nullptr;
}

void FuzzLevel::tearDown() {
    eng::Director::shared().reset();
    // Set again after the reset because the body of setUp() will not run a second time.
    eng::Director::shared().setAnimationInterval(kFrameInterval);
    drainPool();
    // These counts outlive a world; zeroing them after the drain also covers changes made by
    // destructors.
    GameWorldScene::g_totelGoldNum = 0;
    GameWorldScene::g_taskGoldNum = 0;
    eng::forgetLoggedOnceLines();
    eng::resetMissingAssetCount();
}

}  // namespace vorn::fuzz
