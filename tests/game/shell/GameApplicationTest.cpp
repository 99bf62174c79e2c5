/*
 * Runs GameApplication through launch, background and foreground, and checks what the rest of the
 * game sees at each stage. A launch takes the sound setting from the installed Java services,
 * builds the game director with its helpers, preloads the sounds and queues a first scene, which
 * runs once a frame has passed. The tests follow the sound side through a recorded list of audio
 * calls, and the saved side through the user defaults.
 */
#include <string>
#include <vector>

#include "Classes/data/MissionManager.h"
#include "Classes/shell/GameApplication.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/JavaServices.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

/// The host's answer to "is sound on?", and nothing else.
class FixedVoiceServices : public JavaServices {
public:
    explicit FixedVoiceServices(bool voiceOn) : m_voiceOn(voiceOn) {}
    void moreGame() override {}
    void aboutGame() override {}
    void exitGame() override {}
    void sendText() override {}
    bool isOpenVoice() override { return m_voiceOn; }
    bool isOpenSend() override { return true; }
    void showExitDialog(const std::string&, const std::string&) override {}

private:
    bool m_voiceOn;
};

class GameApplicationTest : public ShellFixture {
protected:
    void TearDown() override {
        // The installed services are global, so they are removed before the next test can launch
        // with them.
        JavaServices::install(nullptr);
        ShellFixture::TearDown();
    }
    // The stored flag has the opposite sense to isOpenVoice: true means the sound is off.
    bool soundOff() { return GameDirector::sharedDirector()->getProfileConfig()->getBoolByTag("tag4sound"); }

    /// The calls since the last mark, and a new mark.
    std::vector<std::string> callsSinceLastLook() {
        // Copies from the mark to the end. The recorded list may only grow between two calls,
        // since a list shorter than m_seen would put the start past its end.
        std::vector<std::string> recent(audioCalls().begin() + m_seen, audioCalls().end());
        m_seen = audioCalls().size();
        return recent;
    }

private:
    std::size_t m_seen = 0;
};

TEST_F(GameApplicationTest, LaunchCopiesTheSoundPreferenceAndTheForegroundKeepsAMutedGameSilent) {
    struct Case {
        const char* name;
        bool installServices;
        bool voiceOn;
        bool soundOffAfterLaunch;
        std::vector<std::string> foregroundCalls;
    };
    const std::vector<std::string> resumeAll{"resumeMusic", "resumeAllEffects"};
    // A muted game is first resumed like any other and then paused again, so it is the order of
    // the four calls that leaves it silent.
    const std::vector<std::string> resumeThenPause{"resumeMusic", "resumeAllEffects", "pauseMusic", "pauseAllEffects"};
    const Case cases[] = {
        {"sound on", true, true, false, resumeAll},
        {"sound off", true, false, true, resumeThenPause},
        {"no Java side: sound on", false, false, false, resumeAll},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both directors are rebuilt for each case, so a case launches as a new game would and
        // does not inherit the last one's profile or scene.
        GameDirector::purge();
        eng::Director::shared().reset();
        eng::UserDefault::shared().setBoolForKey("tag4sound", !c.soundOffAfterLaunch);  // a stale value is overwritten
        JavaServices::install(c.installServices ? std::make_unique<FixedVoiceServices>(c.voiceOn) : nullptr);
        GameApplication app;

        ASSERT_TRUE(app.applicationDidFinishLaunching());
        // The first scene becomes the running one only when a frame is run.
        eng::Director::shared().runFrames(1);
        EXPECT_NE(eng::Director::shared().getRunningScene(), nullptr);
        EXPECT_DOUBLE_EQ(eng::Director::shared().getAnimationInterval(), 1.0 / 45.0);
        EXPECT_EQ(soundOff(), c.soundOffAfterLaunch);
        // Moves the mark past the calls made during launch, so the next look holds just those of
        // going to the background.
        callsSinceLastLook();

        app.applicationDidEnterBackground();
        EXPECT_FALSE(eng::Director::shared().isAnimating());
        EXPECT_EQ(callsSinceLastLook(), (std::vector<std::string>{"pauseMusic", "pauseAllEffects"}));
        // Reads the store again, so the check sees what was saved and not the value still in
        // memory. The default passed below is the opposite of the expected value, so a key that
        // was never saved fails the test too.
        eng::UserDefault::shared().reload();
        EXPECT_EQ(eng::UserDefault::shared().getBoolForKey("tag4sound", !c.soundOffAfterLaunch), c.soundOffAfterLaunch)
            << "the profile was saved on the way to the background";

        app.applicationWillEnterForeground();
        EXPECT_TRUE(eng::Director::shared().isAnimating());
        EXPECT_EQ(callsSinceLastLook(), c.foregroundCalls);
    }
}

TEST_F(GameApplicationTest, LaunchBuildsTheServicesAndPreloadsEverySound) {
    GameApplication app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    // Asked for before sharedDirector is called in this test, so the launch itself must have made
    // it.
    GameDirector* game = GameDirector::instanceIfMade();
    ASSERT_NE(game, nullptr) << "launch creates the game director";
    EXPECT_NE(game->getLevelManager(), nullptr);
    EXPECT_NE(game->getProfileConfig(), nullptr);
    EXPECT_NE(game->getSoundConfig(), nullptr);
    EXPECT_NE(game->getRoleData(), nullptr);
    EXPECT_NE(game->getEffects(), nullptr);
    EXPECT_EQ(game, GameDirector::sharedDirector()) << "one instance";

    int effects = 0, tunes = 0;
    for (const std::string& call : audioCalls()) {
        // rfind with position 0 matches only at the start of the text, and the comparison adds 1
        // or 0 to the count.
        effects += call.rfind("preloadEffect ", 0) == 0;
        tunes += call.rfind("preloadMusic ", 0) == 0;
    }
    EXPECT_EQ(effects, 20);
    EXPECT_EQ(tunes, 5);

    EXPECT_TRUE(game->getProfileConfig()->getBoolByTag(ProfileKeys::kNotFirstEnterGame));
    EXPECT_FALSE(MissionManager::sharedManager()->getMissionDatasByIds(1, 1).empty())
        << "the mission table is ready before the first frame";
}

TEST_F(GameApplicationTest, TheFirstSceneComesFromTheHost) {
    // Static, so the lambda can set it without a capture.
    static eng::Scene* built = nullptr;
    GameApplication app([] { return built = eng::Scene::create(); });
    app.applicationDidFinishLaunching();
    eng::Director::shared().runFrames(1);
    // Compares pointers, so the running scene must be the very one the host's function returned.
    EXPECT_EQ(eng::Director::shared().getRunningScene(), built);
}

}  // namespace
