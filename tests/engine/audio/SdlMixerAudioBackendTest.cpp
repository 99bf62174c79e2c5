#include "engine/audio/SdlMixerAudioBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SavedSearchPaths.h"
#include "tests/support/TempDir.h"

namespace {

using eng::AudioEngine;
using eng::SdlMixerAudioBackend;

/// Writes a short 16-bit mono PCM tone as a WAV file.
void writeTone(const std::string& path, float seconds) {
    const std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(rate * seconds);
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) {
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 2 * M_PI * 440 / rate))));
    }
}

/// The real mixer on SDL's dummy driver (or a driver that does not exist), with a tone, a
/// file that is not a sound, and the audio engine pointed at them.
class SdlMixerAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeTone(m_assets.file("tone.wav"), 0.2f);
        std::ofstream(m_assets.file("garbage.wav")) << "this is not a sound";
        eng::FileUtils::shared().setSearchPaths({m_assets.path().string()});
    }
    void TearDown() override {
        AudioEngine::shared().shutdown();
        unsetenv("SDL_AUDIODRIVER");
    }

    /// Installs a fresh mixer backend on the given SDL audio driver and returns it.
    SdlMixerAudioBackend& install(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        auto backend = std::make_unique<SdlMixerAudioBackend>();
        SdlMixerAudioBackend& installed = *backend;
        AudioEngine::shared().setBackend(std::move(backend));
        return installed;
    }

    vorn::test::LogCapture m_log;

private:
    vorn::test::TempDir m_assets;
    vorn::test::SavedSearchPaths m_usualSearchPaths;
};

TEST_F(SdlMixerAudioBackendTest, PlaysTunesAndEffectsOnTheDummyDevice) {
    SdlMixerAudioBackend& mixer = install("dummy");
    AudioEngine& audio = AudioEngine::shared();
    EXPECT_FALSE(mixer.hasDevice());  // nothing asked for sound yet

    audio.playBackgroundMusic("tone.wav", true);
    ASSERT_TRUE(mixer.hasDevice());
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(mixer.currentMusicPath(), "");

    // More looping effects than the mixer starts with channels for.
    std::vector<unsigned> ids;
    for (int i = 0; i < 20; ++i) ids.push_back(audio.playEffect("tone.wav", true));
    EXPECT_EQ(mixer.playingEffectCount(), 20);
    audio.stopEffect(ids[3]);
    audio.stopEffect(ids.back() + 100);
    EXPECT_EQ(mixer.playingEffectCount(), 19);
    audio.pauseAllEffects();
    audio.resumeAllEffects();
    audio.unloadEffect("tone.wav");  // stops what still plays it before freeing it
    EXPECT_EQ(mixer.playingEffectCount(), 0);
    audio.playEffect("tone.wav", true);  // loads it again
    EXPECT_EQ(mixer.playingEffectCount(), 1);
    audio.stopAllEffects();
    EXPECT_EQ(mixer.playingEffectCount(), 0);

    // A file that does not decode is logged and skipped; it counts as a missing asset once as
    // an effect and once as a tune, however often it is played.
    const int missingBefore = eng::missingAssetCount();
    audio.playEffect("garbage.wav");
    audio.playEffect("garbage.wav");
    audio.playBackgroundMusic("garbage.wav");
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(m_log.lines().size(), 2u);
    EXPECT_EQ(eng::missingAssetCount(), missingBefore + 2);
}

TEST_F(SdlMixerAudioBackendTest, WithoutADeviceItLogsOnceAndStaysSilent) {
    SdlMixerAudioBackend& mixer = install("no-such-driver");
    AudioEngine& audio = AudioEngine::shared();

    audio.preloadEffect("tone.wav");
    audio.playBackgroundMusic("tone.wav", true);
    const unsigned id = audio.playEffect("tone.wav");
    audio.stopEffect(id);
    audio.pauseBackgroundMusic();
    audio.resumeBackgroundMusic();
    audio.unloadEffect("tone.wav");
    audio.setEffectsVolume(0.5f);

    EXPECT_FALSE(mixer.hasDevice());
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    ASSERT_EQ(m_log.lines().size(), 1u);
    EXPECT_NE(m_log.lines()[0].find("no sound device"), std::string::npos);
}

}  // namespace
