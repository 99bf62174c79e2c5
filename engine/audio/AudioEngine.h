#pragma once
#include <memory>
#include <set>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace eng {

/// The game's audio player: one background tune at a time plus any number of short effects.
/// Sounds are asset names resolved through FileUtils; a name that resolves to no file is
/// reported once as a missing asset and otherwise ignored, and an empty name is quietly
/// ignored. Sound goes to a silent backend until the host installs a real one.
class AudioEngine {
public:
    static AudioEngine& shared();

    /// Takes ownership; null goes back to the silent backend. Volumes carry over.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& getBackend() const { return *m_backend; }
    /// Releases the backend (and with it the audio device); call before the host shuts SDL down.
    void shutdown() { setBackend(nullptr); }

    /// Plays `path` as the background tune, replacing the one playing. A missing file still
    /// stops the old tune: the caller asked for that one to end.
    void playBackgroundMusic(const std::string& path, bool loop = false);
    /// Stops the tune; it stays loaded.
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    /// Continues a paused tune where it stood.
    void resumeBackgroundMusic();
    /// True while a tune plays and is not paused.
    bool isBackgroundMusicPlaying() const;
    void preloadBackgroundMusic(const std::string& path);

    /// Starts the effect and returns its id (never 0 and never all bits set); 0 when the file is missing.
    unsigned playEffect(const std::string& path, bool loop = false);
    /// Unknown, finished or zero ids are ignored.
    void stopEffect(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void preloadEffect(const std::string& path);
    void unloadEffect(const std::string& path);

    /// Volumes are 0..1; values outside are clamped.
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return m_musicVolume; }
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return m_effectsVolume; }

private:
    AudioEngine();
    ~AudioEngine();

    /// Fills `sound` and answers true when the asset exists; reports it once otherwise.
    bool resolve(const std::string& name, SoundFile& sound);
    unsigned nextEffectId();

    std::unique_ptr<AudioBackend> m_backend;
    std::set<std::string> m_reportedMissing;
    unsigned m_lastEffectId = 0;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
};

}  // namespace eng
