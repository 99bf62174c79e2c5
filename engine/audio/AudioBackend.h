#pragma once
#include <string>

namespace eng {

/// A sound as the backend sees it: the asset name the game used and the file it resolved to.
struct SoundFile {
    std::string name;
    std::string path;
};

/// What plays sound for the AudioEngine. The engine resolves names, checks that the files
/// exist and hands out effect ids; a backend only plays. Volumes are 0..1.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// Loads the tune ahead of use; several tunes may stay loaded.
    virtual void preloadMusic(const SoundFile& music) = 0;
    /// Starts the tune from its beginning, replacing whatever tune was playing.
    virtual void playMusic(const SoundFile& music, bool loop) = 0;
    /// Stops the tune; its data stays loaded.
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    /// True while a tune plays and is not paused.
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual void preloadEffect(const SoundFile& effect) = 0;
    /// Plays the effect under the id the engine chose; `stopEffect(id)` refers to it later.
    virtual void playEffect(unsigned id, const SoundFile& effect, bool loop) = 0;
    /// Unknown or finished ids are ignored.
    virtual void stopEffect(unsigned id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;
    /// Stops the effect wherever it plays and releases its data.
    virtual void unloadEffect(const SoundFile& effect) = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

}  // namespace eng
