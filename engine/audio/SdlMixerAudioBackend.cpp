/*
 * Plays tunes and effects through SDL_mixer. The device is opened by the first preload or play
 * call, not by the constructor; until then volume changes are only stored and the other calls do
 * nothing. If opening fails, the backend stays silent from then on. Decoded files are kept by path
 * and reused, and each mixer channel remembers the effect id last started on it, which is how an
 * id leads back to a channel.
 */
#include "engine/audio/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace eng {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
// At kFrequency a buffer of this many sample frames lasts about 23 ms, which adds to the delay
// before a new sound is heard.
constexpr int kChunkSize = 1024;
constexpr int kFirstMixChannels = 16;
constexpr int kMoreMixChannels = 8;

struct MusicDeleter {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using MusicOwner = std::unique_ptr<Mix_Music, MusicDeleter>;
using ChunkOwner = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

// Adding a half rounds to the nearest step: with a maximum of 128, 0.7 gives 89.6 and so 90. The
// volume must already lie within 0..1.
int mixVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f); }

// What `loaded` holds for the sound's file, decoding it with `decode` on first use; a file that
// does not decode is reported as a missing asset once and stays silent for the run (null).
template <typename Owner, typename Decode>
typename Owner::pointer cachedOrDecoded(std::map<std::string, Owner>& loaded, const SoundFile& sound, Decode decode,
                                        const char* kind) {
    // The key is the resolved path, so two names that lead to one file share its data.
    auto found = loaded.find(sound.path);
    if (found != loaded.end()) return found->second.get();
    Owner decoded(decode(sound.path.c_str()));
    if (!decoded)
        reportMissingAsset(std::string("sound (cannot decode the ") + kind + ": " + Mix_GetError() + ")", sound.name);
    // A failed decode is stored too, as a null owner; that entry is what prevents a second attempt
    // and a second report. The returned pointer is only borrowed and is valid until the entry is
    // erased.
    return loaded.emplace(sound.path, std::move(decoded)).first->second.get();
}

}  // namespace

/// The opened device and everything loaded into it. Loaded data is freed before the device
/// closes, and a chunk is never freed while a channel still plays it.
struct SdlMixerAudioBackend::Device {
    // Unavailable differs from Closed in that open() does not try again.
    enum class State { Closed, Open, Unavailable };

    State state = State::Closed;
    // Set only if this object started SDL's audio; when the host did, the subsystem is left
    // running at close.
    bool initialisedAudioSubsystem = false;
    std::map<std::string, MusicOwner> tunes;
    std::map<std::string, ChunkOwner> effects;
    // Path of the tune last started; it is cleared on a stop or a change of tune, not when a tune
    // runs out by itself.
    std::string currentTune;
    /// Effect id last started on each mixer channel (0: none).
    std::vector<unsigned> channelEffectIds;
    float musicVolume = 1;
    float effectsVolume = 1;

    ~Device() { close(); }

    bool open() {
        // One attempt is made per device object, so a machine without sound does not pay for a
        // failed opening, or log it, on each sound.
        if (state == State::Closed) state = tryOpen() ? State::Open : State::Unavailable;
        return state == State::Open;
    }

    bool tryOpen() {
        if (!SDL_WasInit(SDL_INIT_AUDIO)) {
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return giveUp(SDL_GetError());
            initialisedAudioSubsystem = true;
        }
        Mix_Init(MIX_INIT_MP3);
        if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSize) != 0) {
            return giveUp(Mix_GetError());
        }
        allocateChannels(kFirstMixChannels);
        // Applies the volume that may have been set before the device existed; allocateChannels
        // does the same for effects.
        Mix_VolumeMusic(mixVolume(musicVolume));
        return true;
    }

    bool giveUp(const char* reason) {
        // Logged before the subsystem is shut down, because the reason points to SDL's own error
        // text, which later calls may change.
        log("audio: no sound device (%s); playing silently", reason);
        quitSubsystem();
        return false;
    }

    void close() {
        if (state == State::Open) {
            Mix_HaltChannel(-1);
            Mix_HaltMusic();
            effects.clear();
            tunes.clear();
            Mix_CloseAudio();
            Mix_Quit();
        }
        // Runs in every state. The flag is cleared on the first quit, so a close after giveUp does
        // not quit the subsystem twice.
        quitSubsystem();
        state = State::Closed;
    }

    void quitSubsystem() {
        if (initialisedAudioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        initialisedAudioSubsystem = false;
    }

    void allocateChannels(int count) {
        Mix_AllocateChannels(count);
        // Kept as long as the mixer's channel list, since channel numbers index it. Existing ids
        // stay and new entries start at 0.
        channelEffectIds.resize(static_cast<std::size_t>(count), 0);
        // Newly added channels start at full volume, so the effects volume is set again on all of
        // them.
        Mix_Volume(-1, mixVolume(effectsVolume));
    }

    Mix_Music* tune(const SoundFile& music) {
        return cachedOrDecoded(tunes, music, [](const char* path) { return Mix_LoadMUS(path); }, "tune");
    }

    Mix_Chunk* effect(const SoundFile& sound) {
        return cachedOrDecoded(effects, sound, [](const char* path) { return Mix_LoadWAV(path); }, "effect");
    }

    /// Plays on a free channel, adding channels when all are busy. -1 when it cannot play.
    int playOnFreeChannel(Mix_Chunk* chunk, bool loop) {
        const int loops = loop ? -1 : 0;
        int channel = Mix_PlayChannel(-1, chunk, loops);
        if (channel < 0) {
            // With 16 channels busy this makes 24 and tries once more. Channels are not given
            // back, so the count stays at the highest need so far.
            allocateChannels(static_cast<int>(channelEffectIds.size()) + kMoreMixChannels);
            channel = Mix_PlayChannel(-1, chunk, loops);
        }
        return channel;
    }

    /// The channel now playing effect `id`, or -1.
    int channelOf(unsigned id) const {
        for (std::size_t channel = 0; channel < channelEffectIds.size(); ++channel) {
            const int c = static_cast<int>(channel);
            // An id stays in the list after its effect has ended, so the channel must also be
            // playing for the match to count.
            if (channelEffectIds[channel] == id && Mix_Playing(c)) return c;
        }
        return -1;
    }
};

SdlMixerAudioBackend::SdlMixerAudioBackend() : m_device(std::make_unique<Device>()) {}

SdlMixerAudioBackend::~SdlMixerAudioBackend() = default;

bool SdlMixerAudioBackend::hasDevice() const { return m_device->state == Device::State::Open; }

std::string SdlMixerAudioBackend::currentMusicPath() const { return m_device->currentTune; }

// Paused effects are included, because SDL_mixer counts a paused channel as playing.
int SdlMixerAudioBackend::playingEffectCount() const { return hasDevice() ? Mix_Playing(-1) : 0; }

void SdlMixerAudioBackend::preloadMusic(const SoundFile& music) {
    if (m_device->open()) m_device->tune(music);
}

void SdlMixerAudioBackend::playMusic(const SoundFile& music, bool loop) {
    if (!m_device->open()) return;
    // Halted before the new tune is looked up, so the old one ends even if the new one cannot be
    // decoded or started. The current path then stays empty.
    Mix_HaltMusic();
    m_device->currentTune.clear();
    Mix_Music* tune = m_device->tune(music);
    if (!tune) return;
    if (Mix_PlayMusic(tune, loop ? -1 : 0) != 0) {
        logOnce("audio: cannot play tune " + music.name + ": " + Mix_GetError());
        return;
    }
    m_device->currentTune = music.path;
}

void SdlMixerAudioBackend::stopMusic() {
    if (!hasDevice()) return;
    Mix_HaltMusic();
    m_device->currentTune.clear();
}

void SdlMixerAudioBackend::pauseMusic() {
    if (hasDevice()) Mix_PauseMusic();
}

void SdlMixerAudioBackend::resumeMusic() {
    if (hasDevice()) Mix_ResumeMusic();
}

bool SdlMixerAudioBackend::isMusicPlaying() const {
    // SDL_mixer reports a paused tune as playing, so the pause has to be asked for separately.
    return hasDevice() && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void SdlMixerAudioBackend::setMusicVolume(float volume) {
    // Stored even without a device, so that tryOpen can apply it later.
    m_device->musicVolume = volume;
    if (hasDevice()) Mix_VolumeMusic(mixVolume(volume));
}

void SdlMixerAudioBackend::preloadEffect(const SoundFile& effect) {
    if (m_device->open()) m_device->effect(effect);
}

void SdlMixerAudioBackend::playEffect(unsigned id, const SoundFile& effect, bool loop) {
    if (!m_device->open()) return;
    Mix_Chunk* chunk = m_device->effect(effect);
    if (!chunk) return;
    const int channel = m_device->playOnFreeChannel(chunk, loop);
    if (channel < 0) {
        logOnce(std::string("audio: no free channel for effects: ") + Mix_GetError());
        return;
    }
    // Overwrites the id of the effect that used this channel before; that older id then matches no
    // channel and stopping it has no effect.
    m_device->channelEffectIds[static_cast<std::size_t>(channel)] = id;
}

void SdlMixerAudioBackend::stopEffect(unsigned id) {
    if (!hasDevice()) return;
    const int channel = m_device->channelOf(id);
    if (channel >= 0) Mix_HaltChannel(channel);
}

void SdlMixerAudioBackend::pauseAllEffects() {
    if (hasDevice()) Mix_Pause(-1);
}

void SdlMixerAudioBackend::resumeAllEffects() {
    if (hasDevice()) Mix_Resume(-1);
}

void SdlMixerAudioBackend::stopAllEffects() {
    if (hasDevice()) Mix_HaltChannel(-1);
}

void SdlMixerAudioBackend::unloadEffect(const SoundFile& effect) {
    if (!hasDevice()) return;
    auto found = m_device->effects.find(effect.path);
    if (found == m_device->effects.end()) return;
    // One effect can play on several channels at once, so all are checked and halted before its
    // data is freed. Mix_Playing is asked first because an idle channel may still name a chunk it
    // played earlier.
    for (std::size_t channel = 0; channel < m_device->channelEffectIds.size(); ++channel) {
        const int c = static_cast<int>(channel);
        if (Mix_Playing(c) && Mix_GetChunk(c) == found->second.get()) Mix_HaltChannel(c);
    }
    // Frees the chunk through its owner; the next use of this file decodes it again.
    m_device->effects.erase(found);
}

void SdlMixerAudioBackend::setEffectsVolume(float volume) {
    m_device->effectsVolume = volume;
    if (hasDevice()) Mix_Volume(-1, mixVolume(volume));
}

}  // namespace eng
