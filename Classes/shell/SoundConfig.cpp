/*
 * Turns sound tags into asset paths by table lookup and hands those paths to the audio engine for
 * loading or playing. Two tables are indexed by tag value, and two further lists give the loading
 * order, which differs from the tag order. Playing an effect passes two gates, the mute member and
 * then the profile's sound flag, while playing music checks only the first. Preloading passes
 * neither gate, so the files are requested even for a player who has sound off.
 */
#include "Classes/shell/SoundConfig.h"

#include <iterator>

#include "Classes/shell/GameProfileConfig.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"

namespace {

// Indexed by EFFECT_TAG / MUSIC_TAG. The file names are the shipped ones, misspellings included.
const char* const kEffectFiles[] = {
    "sfx/vorn_click_effect.mp3",
    "sfx/vorn_low_blood_effect.mp3",
    "sfx/reload_bullet_effect.mp3",
    "sfx/throw_effect.mp3",
    "sfx/timeup_music.mp3",
    "sfx/unclick_effect.mp3",
    "sfx/addblood_button_effect.mp3",
    "sfx/attacive_effect.mp3",
    "sfx/boom_effect.mp3",
    "sfx/bounceout_effect.mp3",
    "sfx/bullet_bounce_effect.mp3",
    "sfx/button_effect.mp3",
    "sfx/clearallgears_effect.mp3",
    "sfx/enemy_chongci.mp3",
    "sfx/enemy_dead_music1.mp3",
    "sfx/enemy_dead_music2.mp3",
    "sfx/enemy_dead_music3.mp3",
    "sfx/final_wave_effect.mp3",
    "sfx/highscore_music_effect.mp3",
    "sfx/hit.mp3",
};

const char* const kMusicFiles[] = {
    "sfx/ui_bg_muisc.mp3",
    "sfx/gamebg_music.mp3",
    "sfx/win_music.mp3",
    "sfx/lose_music.mp3",
    "sfx/levelup_muisc.mp3",
};

// The order in which launch loads the files.
const EFFECT_TAG kEffectPreloadOrder[] = {
    EFFECT_ADDBLOOD_BUTTON, EFFECT_ATTACIVE,    EFFECT_BOOM,          EFFECT_BOUNCEOUT,
    EFFECT_BULLET_BOUNCE,   EFFECT_BUTTON,      EFFECT_CLEARALLGEARS, EFFECT_ENEMY_CHONGCI,
    EFFECT_ENEMY_DEAD1,     EFFECT_ENEMY_DEAD2, EFFECT_ENEMY_DEAD3,   EFFECT_FINAL_WAVE,
    EFFECT_HIGHSCORE,       EFFECT_HIT,         EFFECT_VORN_CLICK,    EFFECT_VORN_LOW_BLOOD,
    EFFECT_RELOAD_BULLET,   EFFECT_THROW,       EFFECT_TIMEUP,        EFFECT_UNCLICK,
};

const MUSIC_TAG kMusicPreloadOrder[] = {
    MUSIC_GAME_BG, MUSIC_UI_BG, MUSIC_WIN, MUSIC_LEVELUP, MUSIC_LOSE,
};

// These compare lengths only: the last effect tag is 19, so 20 rows pass, but two swapped rows, or
// a tag listed twice in a preload order in place of another, would pass as well. A tag added after
// EFFECT_HIT has to take its place in this check.
static_assert(std::size(kEffectFiles) == EFFECT_HIT + 1, "one file per effect tag");
static_assert(std::size(kMusicFiles) == MUSIC_LEVELUP + 1, "one file per music tag");
static_assert(std::size(kEffectPreloadOrder) == std::size(kEffectFiles), "every effect is preloaded");
static_assert(std::size(kMusicPreloadOrder) == std::size(kMusicFiles), "every tune is preloaded");

template <std::size_t N>
std::string pathAt(const char* const (&files)[N], int index) {
    // N is deduced from the table, so the bound follows its length: for the five tunes, index 4
    // gives the last path, and 5 or -1 an empty string.
    return index >= 0 && static_cast<std::size_t>(index) < N ? files[index] : std::string();
}

constexpr unsigned kNotPlayed = static_cast<unsigned>(-1);

}  // namespace

SoundConfig::SoundConfig(eng::AudioEngine& audio, const GameProfileConfig& profile)
    : m_audio(audio), m_profile(profile) {}

std::string SoundConfig::getEffectByTag(EFFECT_TAG tag) { return pathAt(kEffectFiles, tag); }

std::string SoundConfig::getMusicByTag(MUSIC_TAG tag) { return pathAt(kMusicFiles, tag); }

unsigned SoundConfig::play_effect(EFFECT_TAG tag, bool loop) {
    if (m_isMute) return kNotPlayed;
    // Not cached: the sound buttons and the Java side flip the flag at any time.
    if (m_profile.getBoolByTag(ProfileKeys::kSoundOff)) return kNotPlayed;
    return m_audio.playEffect(getEffectByTag(tag), loop);
}

void SoundConfig::play_music(MUSIC_TAG tag, bool loop) {
    if (m_isMute) return;
    m_audio.playBackgroundMusic(getMusicByTag(tag), loop);
}

void SoundConfig::stopMusic() { m_audio.stopBackgroundMusic(); }

void SoundConfig::stop_effect(int id) {
    if (m_isMute) return;
    // Ids leave play_effect unsigned and come back signed; the cast restores the same bits, so
    // even a very large id survives the round trip.
    m_audio.stopEffect(static_cast<unsigned>(id));
}

void SoundConfig::preloadEffects() {
    for (EFFECT_TAG tag : kEffectPreloadOrder) {
        const std::string path = getEffectByTag(tag);
        eng::logInfo("sound: preload effect %s", path.c_str());
        m_audio.preloadEffect(path);
    }
}

void SoundConfig::preloadMusics() {
    for (MUSIC_TAG tag : kMusicPreloadOrder) {
        const std::string path = getMusicByTag(tag);
        eng::logInfo("sound: preload music %s", path.c_str());
        m_audio.preloadBackgroundMusic(path);
    }
}

void SoundConfig::preloadAll() {
    preloadEffects();
    preloadMusics();
}
