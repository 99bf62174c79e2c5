#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

/// Plays nothing and writes down every call as one line of text, sounds by asset name, e.g.
/// "playMusic sfx/menu.mp3 loop", "playEffect 3 sfx/hit.mp3 once", "stopEffect 3",
/// "musicVolume 0.50". Tests and headless runs use it to see what the game asked for.
class SilentAudioBackend : public AudioBackend {
public:
    const std::vector<std::string>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

    void preloadMusic(const SoundFile& music) override;
    void playMusic(const SoundFile& music, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override { return m_musicPlaying; }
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
    void record(std::string call) { m_calls.push_back(std::move(call)); }

    std::vector<std::string> m_calls;
    bool m_hasMusic = false;
    bool m_musicPlaying = false;
};

}  // namespace eng
