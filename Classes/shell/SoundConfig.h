#pragma once
#include <string>

class GameProfileConfig;

namespace eng {
class AudioEngine;
}

/// Every sound effect, by tag. The values are contiguous from 0 and index the file table.
enum EFFECT_TAG {
    EFFECT_VORN_CLICK = 0,
    EFFECT_VORN_LOW_BLOOD,
    EFFECT_RELOAD_BULLET,
    EFFECT_THROW,
    EFFECT_TIMEUP,
    EFFECT_UNCLICK,
    EFFECT_ADDBLOOD_BUTTON,
    EFFECT_ATTACIVE,
    EFFECT_BOOM,
    EFFECT_BOUNCEOUT,
    EFFECT_BULLET_BOUNCE,
    EFFECT_BUTTON,
    EFFECT_CLEARALLGEARS,
    EFFECT_ENEMY_CHONGCI,
    EFFECT_ENEMY_DEAD1,
    EFFECT_ENEMY_DEAD2,
    EFFECT_ENEMY_DEAD3,
    EFFECT_FINAL_WAVE,
    EFFECT_HIGHSCORE,
    EFFECT_HIT,
};

/// Every background tune, by tag. Contiguous from 0.
enum MUSIC_TAG {
    MUSIC_UI_BG = 0,
    MUSIC_GAME_BG,
    MUSIC_WIN,
    MUSIC_LOSE,
    MUSIC_LEVELUP,
};

/// The one place that names the game's sounds: turns tags into "sfx/..." paths and plays them
/// through the audio engine, keeping effects silent while the player has switched sound off.
/// Owned by the game director; reach it through `GameDirector::sharedDirector()->getSoundConfig()`.
class SoundConfig {
public:
    /// Plays through `audio` and asks `profile` whether sound is off; both must outlive it.
    SoundConfig(eng::AudioEngine& audio, const GameProfileConfig& profile);

    /// The effect's asset path; empty for a value outside the enumeration.
    static std::string getEffectByTag(EFFECT_TAG tag);
    /// The tune's asset path; empty for a value outside the enumeration.
    static std::string getMusicByTag(MUSIC_TAG tag);

    /// Plays the effect unless "tag4sound" says sound is off (read on every call). Returns the
    /// audio engine's effect id, or -1 (all bits set) when nothing was played.
    unsigned play_effect(EFFECT_TAG tag, bool loop = false);
    /// Replaces the background music with the tune, whatever "tag4sound" says: callers pause it
    /// afterwards for a silent player, so switching sound on later resumes it where it stands.
    void play_music(MUSIC_TAG tag, bool loop = true);
    /// Stops the background music; its data stays loaded.
    void stopMusic();
    /// Stops one effect by the id `play_effect` returned.
    void stop_effect(int id);

    void preloadEffects();
    void preloadMusics();
    /// Effects first, then tunes. Run once at launch.
    void preloadAll();

private:
    eng::AudioEngine& m_audio;
    const GameProfileConfig& m_profile;
    // Kept for the audio call sites that check it; nothing in the game sets it.
    bool m_isMute = false;
};
