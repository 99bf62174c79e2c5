/*
 * Turns each call into one line of text and keeps just enough state to answer whether music is
 * playing. One flag says a tune was started and not stopped, the other that it is not paused
 * either. Effects, preloads and volumes are recorded and leave both flags alone.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <cstdio>

namespace eng {

namespace {
const char* loopWord(bool loop) { return loop ? "loop" : "once"; }

std::string volumeText(const char* what, float volume) {
    char text[48];
    // Two decimals keep the recorded text stable for comparison: 0.333 for "musicVolume" becomes
    // "musicVolume 0.33".
    std::snprintf(text, sizeof text, "%s %.2f", what, volume);
    return text;
}
}  // namespace

void SilentAudioBackend::preloadMusic(const SoundFile& music) { record("preloadMusic " + music.name); }

void SilentAudioBackend::playMusic(const SoundFile& music, bool loop) {
    record("playMusic " + music.name + " " + loopWord(loop));
    m_hasMusic = m_musicPlaying = true;
}

void SilentAudioBackend::stopMusic() {
    record("stopMusic");
    m_hasMusic = m_musicPlaying = false;
}

void SilentAudioBackend::pauseMusic() {
    record("pauseMusic");
    m_musicPlaying = false;
}

void SilentAudioBackend::resumeMusic() {
    record("resumeMusic");
    // Copying m_hasMusic means a resume after stopMusic, or before any playMusic, is recorded but
    // does not make isMusicPlaying() true.
    m_musicPlaying = m_hasMusic;
}

void SilentAudioBackend::setMusicVolume(float volume) { record(volumeText("musicVolume", volume)); }

void SilentAudioBackend::preloadEffect(const SoundFile& effect) { record("preloadEffect " + effect.name); }

void SilentAudioBackend::playEffect(unsigned id, const SoundFile& effect, bool loop) {
    record("playEffect " + std::to_string(id) + " " + effect.name + " " + loopWord(loop));
}

void SilentAudioBackend::stopEffect(unsigned id) { record("stopEffect " + std::to_string(id)); }

void SilentAudioBackend::pauseAllEffects() { record("pauseAllEffects"); }

void SilentAudioBackend::resumeAllEffects() { record("resumeAllEffects"); }

void SilentAudioBackend::stopAllEffects() { record("stopAllEffects"); }

void SilentAudioBackend::unloadEffect(const SoundFile& effect) { record("unloadEffect " + effect.name); }

void SilentAudioBackend::setEffectsVolume(float volume) { record(volumeText("effectsVolume", volume)); }

}  // namespace eng
