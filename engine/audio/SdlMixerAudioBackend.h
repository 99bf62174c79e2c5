#pragma once
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace eng {

/// Plays through SDL_mixer (MP3 and WAV, tunes streamed, effects decoded in memory). The audio
/// device opens on the first call that needs it; when there is none (a build machine) the
/// backend logs one line and stays silent. Loaded tunes and effects are kept until unloaded or
/// until the backend goes away, which also closes the device.
class SdlMixerAudioBackend : public AudioBackend {
public:
    SdlMixerAudioBackend();
    ~SdlMixerAudioBackend() override;

    /// False once opening the device has failed (or before the first attempt).
    bool hasDevice() const;
    /// The tune playing or paused now; empty when none (tests and diagnostics).
    std::string currentMusicPath() const;
    /// How many effects are sounding or paused right now.
    int playingEffectCount() const;

    void preloadMusic(const SoundFile& music) override;
    void playMusic(const SoundFile& music, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;

    void preloadEffect(const SoundFile& effect) override;
    void playEffect(unsigned id, const SoundFile& effect, bool loop) override;
    void stopEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    void unloadEffect(const SoundFile& effect) override;
    void setEffectsVolume(float volume) override;

private:
    struct Device;
    std::unique_ptr<Device> m_device;
};

}  // namespace eng
