#pragma once
#include <string>

#include "Classes/bot/InputFeed.h"
#include "Classes/hud/GameWorldScene.h"
#include "Classes/menus/GameUIManager.h"
#include "Classes/shell/AnimationEngine.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/ProfileKeys.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "tests/game/hud/LessonsSeen.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LogCapture.h"

namespace vorn::test {

/// A fresh game that opens the shipped chapter-1 levels as `vorn --level` does: the game's
/// animations and HUD sheet loaded, the profile naming the level, and a plain scene standing in
/// for the menus, every lesson already seen. Input goes through the same feed the host and the
/// bot use.
class LevelSceneFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        AnimationEngine::sharedEngine()->loadGameAnimation();
        eng::SpriteFrameCache::shared().addSpriteFramesWithFile("ui/game/game_ui.plist");
        GameWorldScene::m_isGoldMode = false;
        GameWorldScene::g_isCanTouchBtn = true;
        GameWorldScene::setMenuSceneFactory(&menuStandIn);
        playing(1, 1);
        markLessonsSeen();
        silentAudio().clearCalls();
        eng::resetMissingAssetCount();
    }

    void TearDown() override {
        GameWorldScene::setMenuSceneFactory(&GameUIManager::scene);
        GameWorldScene::m_isGoldMode = false;
        GameFixture::TearDown();
    }

    static eng::Scene* menuStandIn() {
        eng::Scene* scene = eng::Scene::create();
        scene->setTag(kMenuStandInTag);
        return scene;
    }
    static bool menusShow() {
        const eng::Scene* running = eng::Director::shared().getRunningScene();
        return running && running->getTag() == kMenuStandInTag;
    }

    void playing(int chapter, int level) {
        GameProfileConfig& profile = *GameDirector::sharedDirector()->getProfileConfig();
        profile.setIntByTag(ProfileKeys::kSceneNumber.name, chapter);
        profile.setIntByTag(ProfileKeys::kGameNumber.name, level);
    }

    /// The level scene shown, still loading.
    GameWorldScene* openLevel() {
        runScene(ClassSingleton<GameWorldScene>::scene());
        return GameWorldScene::g_GameWorldScene;
    }
    /// Frames until the level has been built (the loading layer is still up that frame).
    GameWorldScene* openBuiltLevel() {
        GameWorldScene* scene = openLevel();
        while (scene && scene->getLoadStep() < 1) stepFrames(1);
        return scene;
    }

    /// The level built and its mission popup confirmed: play has started (a gold-mode run has
    /// no popup and plays at once).
    GameWorldScene* openPlayingLevel() {
        GameWorldScene* scene = openBuiltLevel();
        if (scene && !GameWorldScene::m_isGoldMode) confirmMissions(scene);
        return scene;
    }
    /// Waits for the built level's mission popup and confirms it.
    void confirmMissions(GameWorldScene* scene) {
        for (int frame = 0; frame < kMissionWaitFrames && scene->isRunning(); ++frame) stepFrames(1);
        tap(kMissionConfirm);
    }

    /// A tap at a design point: finger down this frame, up the next.
    void tap(eng::Point point) {
        m_feed.deliver(InputEvent{0, InputEvent::Kind::Down, point.x, point.y});
        stepFrames(1);
        m_feed.deliver(InputEvent{0, InputEvent::Kind::Up, point.x, point.y});
        stepFrames(1);
    }

    static eng::SilentAudioBackend& silentAudio() {
        return static_cast<eng::SilentAudioBackend&>(eng::AudioEngine::shared().getBackend());
    }
    /// How often the effect file has been played since the set-up.
    static int timesPlayed(const std::string& effectFile) {
        int times = 0;
        for (const std::string& call : silentAudio().calls())
            if (call.rfind("playEffect ", 0) == 0 && call.find(effectFile) != std::string::npos) ++times;
        return times;
    }

    static constexpr int kMenuStandInTag = 777;
    static constexpr eng::Point kMissionConfirm{240, 255};
    static constexpr int kMissionWaitFrames = 90;
    InputFeed m_feed;
    LogCapture m_log;
};

}  // namespace vorn::test
