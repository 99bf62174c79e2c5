/*
 * Checks the shared audio engine by putting a silent backend under it and comparing the backend's
 * text record of calls with the expected list. Requests go in through the engine, and what comes
 * out is the record, the engine's own state, the captured log and the missing-asset count. The
 * engine outlives a single test, so the fixture installs a fresh backend and known volumes
 * beforehand and shuts the engine down afterwards. Expected lists are compared whole, so an extra
 * or reordered backend call fails a test too.
 */
#include "engine/audio/AudioEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SavedSearchPaths.h"
#include "tests/support/TempDir.h"

namespace {

using eng::AudioEngine;
using Calls = std::vector<std::string>;

/// An asset folder holding a few (empty) sound files, searched alone, and a silent backend
/// whose call record starts empty; log lines are captured.
class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"sfx/menu.mp3", "sfx/level.mp3", "sfx/hit.mp3", "sfx/boom.mp3"}) {
            std::filesystem::create_directories(m_assets.path() / "sfx");
            // Opening the stream is what creates the file. Empty content will do, since the engine
            // only has to find the name and the silent backend just records it.
            std::ofstream(m_assets.file(name)) << "";
        }
        eng::FileUtils::shared().setSearchPaths({m_assets.path().string()});
        auto backend = std::make_unique<eng::SilentAudioBackend>();
        // Taken before the move below, which hands ownership to the engine and leaves the local
        // pointer null.
        m_backend = backend.get();
        audio().setBackend(std::move(backend));
        // The engine is shared between tests, so both volumes are set to a known value here.
        audio().setBackgroundMusicVolume(1);
        audio().setEffectsVolume(1);
        // Installing a backend and setting volumes are themselves recorded, so the record is
        // cleared last; otherwise each expected list would have to begin with volume lines.
        m_backend->clearCalls();
    }
    // Runs before the fixture's members are destroyed, so the engine is shut down while the asset
    // folder still exists.
    void TearDown() override {
        audio().shutdown();
    }
    static AudioEngine& audio() { return AudioEngine::shared(); }
    // A reference to the live record: it grows with later engine calls, so copy it to keep an
    // earlier state.
    const Calls& calls() const { return m_backend->calls(); }

    vorn::test::LogCapture m_log;

private:
    vorn::test::TempDir m_assets;
    vorn::test::SavedSearchPaths m_usualSearchPaths;
    // Not owned; the engine holds the backend after SetUp.
    eng::SilentAudioBackend* m_backend = nullptr;
};

TEST_F(AudioEngineTest, BackgroundMusicPausesResumesAndIsReplacedByTheNextTune) {
    struct Step {
        std::function<void()> action;
        // The state expected right after this step, which the call record alone would not show.
        bool playingAfter;
    };
    const std::vector<Step> steps = {
        {[] { audio().playBackgroundMusic("sfx/menu.mp3", true); }, true},
        {[] { audio().pauseBackgroundMusic(); }, false},
        {[] { audio().resumeBackgroundMusic(); }, true},
        {[] { audio().playBackgroundMusic("sfx/level.mp3", true); }, true},
        {[] { audio().stopBackgroundMusic(); }, false},
        {[] { audio().resumeBackgroundMusic(); }, false},  // nothing paused: stays quiet
        {[] { audio().playBackgroundMusic("sfx/menu.mp3"); }, true},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        steps[i].action();
        EXPECT_EQ(audio().isBackgroundMusicPlaying(), steps[i].playingAfter);
    }
    // Seven steps leave seven records. Starting the second tune adds no separate stopMusic, the
    // resume after a stop still reaches the backend although nothing plays, and leaving out the
    // loop argument means "once".
    EXPECT_EQ(calls(), (Calls{"playMusic sfx/menu.mp3 loop", "pauseMusic", "resumeMusic", "playMusic sfx/level.mp3 loop",
                              "stopMusic", "resumeMusic", "playMusic sfx/menu.mp3 once"}));
}

// Plays the same file twice with another in between, to show that an id belongs to one playback
// and not to a file.
TEST_F(AudioEngineTest, EffectsGetDistinctIdsThatStopThem) {
    const unsigned hit = audio().playEffect("sfx/hit.mp3");
    const unsigned boom = audio().playEffect("sfx/boom.mp3", true);
    const unsigned again = audio().playEffect("sfx/hit.mp3");
    // 0 is the result for an effect that did not play, so a real playback may not use it.
    EXPECT_NE(hit, 0u);
    EXPECT_NE(hit, boom);
    EXPECT_NE(boom, again);
    EXPECT_NE(hit, again);

    audio().stopEffect(boom);
    audio().stopEffect(0);       // "nothing played": not passed on
    audio().stopEffect(987654);  // unknown: the backend ignores it
    audio().pauseAllEffects();
    audio().resumeAllEffects();
    audio().stopAllEffects();
    audio().preloadEffect("sfx/boom.mp3");
    audio().unloadEffect("sfx/boom.mp3");

    // The test requires the ids to be distinct but not to have particular values, so the expected
    // lines are built from the ids actually returned.
    const std::string h = std::to_string(hit), b = std::to_string(boom), a = std::to_string(again);
    EXPECT_EQ(calls(), (Calls{"playEffect " + h + " sfx/hit.mp3 once", "playEffect " + b + " sfx/boom.mp3 loop",
                              "playEffect " + a + " sfx/hit.mp3 once", "stopEffect " + b, "stopEffect 987654",
                              "pauseAllEffects", "resumeAllEffects", "stopAllEffects", "preloadEffect sfx/boom.mp3",
                              "unloadEffect sfx/boom.mp3"}));
}

TEST_F(AudioEngineTest, AMissingSoundIsReportedOnceAndOtherwiseIgnored) {
    // The count runs on across tests, so only the difference is compared.
    const int missingBefore = eng::missingAssetCount();
    audio().playBackgroundMusic("sfx/menu.mp3", true);
    const char* const missing = "sfx/never_shipped_tune.mp3";

    audio().playBackgroundMusic(missing, true);  // still ends the tune it was meant to replace
    EXPECT_EQ(audio().playEffect(missing), 0u);
    audio().preloadEffect(missing);
    audio().preloadBackgroundMusic(missing);
    audio().unloadEffect(missing);
    audio().playEffect("");  // no name at all is not a missing asset

    // None of the requests for the missing file is passed on. The only trace is stopMusic, which
    // comes from trying to replace the running tune.
    EXPECT_EQ(calls(), (Calls{"playMusic sfx/menu.mp3 loop", "stopMusic"}));
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    // Five requests name the same missing file, as tune, effect, preload and unload, and together
    // they count as one missing asset.
    EXPECT_EQ(eng::missingAssetCount() - missingBefore, 1);
    // Stops here if there is no line, because the next check reads the first one.
    ASSERT_EQ(m_log.lines().size(), 1u);
    EXPECT_NE(m_log.lines()[0].find(missing), std::string::npos);
}

TEST_F(AudioEngineTest, VolumesAreClampedAndHandedToTheBackend) {
    struct Case {
        float asked;
        float kept;
        const char* recorded;
    };
    // Values outside 0 to 1 are pulled to the nearer end: -0.5 becomes 0 and 3 becomes 1. The last
    // row leaves both volumes at 1, which the check of the new backend below relies on.
    const Case cases[] = {{-0.5f, 0, "0.00"}, {0.25f, 0.25f, "0.25"}, {3, 1, "1.00"}};
    for (const Case& c : cases) {
        audio().setBackgroundMusicVolume(c.asked);
        audio().setEffectsVolume(c.asked);
        EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), c.kept);
        EXPECT_FLOAT_EQ(audio().getEffectsVolume(), c.kept);
        // The effects volume is set second, so its line is the last in the record.
        EXPECT_EQ(calls().back(), std::string("effectsVolume ") + c.recorded);
    }

    // A new backend starts at the volumes already chosen.
    auto next = std::make_unique<eng::SilentAudioBackend>();
    // Bound before the move; the object stays where it is when its unique_ptr is moved, so the
    // reference can still be read afterwards.
    const eng::SilentAudioBackend& installed = *next;
    // From here on calls() no longer speaks for the installed backend, so the check reads the new
    // one directly.
    audio().setBackend(std::move(next));
    EXPECT_EQ(installed.calls(), (Calls{"musicVolume 1.00", "effectsVolume 1.00"}));
}

}  // namespace
