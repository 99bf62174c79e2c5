/*
 * Stands between the game and a replaceable sound backend. Names are turned into files before the
 * backend hears of them, and effects get ids here that callers use later to stop them. Volumes are
 * kept here as well as passed on, so they outlive any one backend. The backend pointer is never
 * null, which is why the calls below use it unchecked.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <limits>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace eng {

namespace {
// Answer of playEffect when nothing was started, and ignored by stopEffect.
constexpr unsigned kNoEffect = 0;
// The game keeps "all bits set" as its own "nothing played" answer, so it is never an id.
constexpr unsigned kReservedEffectId = std::numeric_limits<unsigned>::max();

float clampVolume(float volume) { return std::clamp(volume, 0.0f, 1.0f); }
}  // namespace

AudioEngine& AudioEngine::shared() {
    static AudioEngine instance;
    return instance;
}

AudioEngine::AudioEngine() : m_backend(std::make_unique<SilentAudioBackend>()) {}

AudioEngine::~AudioEngine() = default;

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    m_backend = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
    // A new backend does not know the volumes set so far, so both are handed over at once. A tune
    // or effect playing on the old backend is not restarted.
    m_backend->setMusicVolume(m_musicVolume);
    m_backend->setEffectsVolume(m_effectsVolume);
}

// An empty name is a caller with nothing to play (an unknown sound tag), not a missing file.
bool AudioEngine::resolve(const std::string& name, SoundFile& sound) {
    if (name.empty()) return false;
    sound.name = name;
    sound.path = FileUtils::shared().fullPathForFilename(name);
    if (!sound.path.empty()) return true;
    // insert tells whether the name is new, so a sound asked for on every frame is reported only
    // the first time.
    if (m_reportedMissing.insert(name).second) reportMissingAsset("sound", name);
    return false;
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    SoundFile music;
    if (resolve(path, music)) {
        m_backend->playMusic(music, loop);
    } else {
        // Also reached with an empty name, which thus ends the current tune without a report.
        m_backend->stopMusic();
    }
}

void AudioEngine::stopBackgroundMusic() { m_backend->stopMusic(); }

void AudioEngine::pauseBackgroundMusic() { m_backend->pauseMusic(); }

void AudioEngine::resumeBackgroundMusic() { m_backend->resumeMusic(); }

bool AudioEngine::isBackgroundMusicPlaying() const { return m_backend->isMusicPlaying(); }

void AudioEngine::preloadBackgroundMusic(const std::string& path) {
    SoundFile music;
    if (resolve(path, music)) m_backend->preloadMusic(music);
}

// Unsigned counting wraps round: after the last ordinary id the loop passes over the all-bits-set
// value and 0 and returns 1.
unsigned AudioEngine::nextEffectId() {
    do {
        ++m_lastEffectId;
    } while (m_lastEffectId == kNoEffect || m_lastEffectId == kReservedEffectId);
    return m_lastEffectId;
}

unsigned AudioEngine::playEffect(const std::string& path, bool loop) {
    SoundFile effect;
    if (!resolve(path, effect)) return kNoEffect;
    const unsigned id = nextEffectId();
    m_backend->playEffect(id, effect, loop);
    // The backend gives no result, so an id is returned even if it could make no sound.
    return id;
}

void AudioEngine::stopEffect(unsigned id) {
    if (id != kNoEffect) m_backend->stopEffect(id);
}

void AudioEngine::pauseAllEffects() { m_backend->pauseAllEffects(); }

void AudioEngine::resumeAllEffects() { m_backend->resumeAllEffects(); }

void AudioEngine::stopAllEffects() { m_backend->stopAllEffects(); }

void AudioEngine::preloadEffect(const std::string& path) {
    SoundFile effect;
    if (resolve(path, effect)) m_backend->preloadEffect(effect);
}

void AudioEngine::unloadEffect(const std::string& path) {
    // Unloading what was never found is not worth a report.
    const std::string full = FileUtils::shared().fullPathForFilename(path);
    // Looks the file up directly instead of through resolve, which would report a missing one.
    if (!full.empty()) m_backend->unloadEffect(SoundFile{path, full});
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    // The clamped value is stored, so the getter returns what the backend was given: 1.5 reads
    // back as 1.
    m_musicVolume = clampVolume(volume);
    m_backend->setMusicVolume(m_musicVolume);
}

void AudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = clampVolume(volume);
    m_backend->setEffectsVolume(m_effectsVolume);
}

}  // namespace eng
