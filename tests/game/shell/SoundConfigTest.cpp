/*
 * Tests how sounds are chosen and started, by reading the list of calls that the recording audio
 * backend keeps. Effects are held back by the stored sound-off flag, while music starts regardless
 * and is paused by its callers. Other tests pin the tag-to-file tables with their edges and the
 * order of preloading. A test that compares the list has to allow for every call since it was last
 * cleared.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Classes/shell/GameProfileConfig.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

class SoundConfigTest : public ShellFixture {
protected:
    SoundConfig& sound() { return *GameDirector::sharedDirector()->getSoundConfig(); }
    GameProfileConfig& profile() { return *GameDirector::sharedDirector()->getProfileConfig(); }
};

// The largest unsigned value, returned in place of an id. It differs from 0, which is not a valid
// id either.
constexpr unsigned kNotPlayed = static_cast<unsigned>(-1);

TEST_F(SoundConfigTest, EffectsFollowTheSoundOffFlagReadOnEveryCall) {
    struct Case {
        const char* name;
        std::optional<bool> soundOff;  // nullopt: the key was never stored
        bool plays;
    };
    // The order matters: the flag stays stored from one case to the next, so the case with nothing
    // stored has to run first.
    const Case cases[] = {
        {"fresh install", std::nullopt, true},
        {"sound on", false, true},
        {"sound off", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.soundOff) profile().setBoolByTag("tag4sound", *c.soundOff);
        // Drops the previous case's calls, so the list holds exactly what this one effect caused.
        clearAudioCalls();
        const unsigned id = sound().play_effect(EFFECT_HIT, false);
        if (c.plays) {
            EXPECT_NE(id, kNotPlayed);
            EXPECT_NE(id, 0u);
            EXPECT_EQ(audioCalls(), std::vector<std::string>{"playEffect " + std::to_string(id) + " sfx/hit.mp3 once"});
        } else {
            EXPECT_EQ(id, kNotPlayed);
            EXPECT_TRUE(audioCalls().empty());
        }
    }
}

TEST_F(SoundConfigTest, MusicStartsEvenWhenSoundIsOffAndReplacesTheTunePlaying) {
    profile().setBoolByTag("tag4sound", true);
    sound().play_music(MUSIC_UI_BG, true);
    eng::AudioEngine::shared().pauseBackgroundMusic();  // what every caller does for a silent player
    EXPECT_FALSE(eng::AudioEngine::shared().isBackgroundMusicPlaying());

    // Clearing the flag does not restart the tune by itself; the resume call does.
    profile().setBoolByTag("tag4sound", false);
    eng::AudioEngine::shared().resumeBackgroundMusic();
    EXPECT_TRUE(eng::AudioEngine::shared().isBackgroundMusicPlaying());

    // The second tune replaces the first with no stop in between: the list below has a single
    // stopMusic, from the explicit call at the end.
    sound().play_music(MUSIC_GAME_BG, true);
    sound().stopMusic();
    EXPECT_EQ(audioCalls(), (std::vector<std::string>{
                                "playMusic sfx/ui_bg_muisc.mp3 loop", "pauseMusic", "resumeMusic",
                                "playMusic sfx/gamebg_music.mp3 loop", "stopMusic"}));
}

TEST_F(SoundConfigTest, TagsOutsideTheTablesHaveNoFile) {
    struct Case {
        int value;
        bool effect;
        std::string path;
    };
    // Valid tags run from 0 to 19 for effects and from 0 to 4 for music. The values one step
    // outside, -1 and 20 or 5, must give an empty path.
    const Case cases[] = {
        {0, true, "sfx/vorn_click_effect.mp3"},  {7, true, "sfx/attacive_effect.mp3"},
        {19, true, "sfx/hit.mp3"},               {20, true, ""},
        {-1, true, ""},                          {0, false, "sfx/ui_bg_muisc.mp3"},
        {4, false, "sfx/levelup_muisc.mp3"},     {5, false, ""},
        {-1, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.effect ? "effect " : "music ") + std::to_string(c.value));
        EXPECT_EQ(c.effect ? SoundConfig::getEffectByTag(static_cast<EFFECT_TAG>(c.value))
                           : SoundConfig::getMusicByTag(static_cast<MUSIC_TAG>(c.value)),
                  c.path);
    }
}

TEST_F(SoundConfigTest, PreloadAllLoadsEveryEffectThenEveryTuneOnce) {
    sound().preloadAll();
    std::vector<std::string> effects, musics;
    for (const std::string& call : audioCalls()) {
        // The prefix "preloadEffect " is 14 characters long and "preloadMusic " 13, so substr
        // leaves just the path.
        if (call.rfind("preloadEffect ", 0) == 0) effects.push_back(call.substr(14));
        if (call.rfind("preloadMusic ", 0) == 0) musics.push_back(call.substr(13));
    }
    // Stops the test on a wrong count, since front() and back() below need a list that is not
    // empty.
    ASSERT_EQ(effects.size(), 20u);
    EXPECT_EQ(effects.front(), "sfx/addblood_button_effect.mp3");
    EXPECT_EQ(effects.back(), "sfx/unclick_effect.mp3");
    EXPECT_EQ(musics, (std::vector<std::string>{"sfx/gamebg_music.mp3", "sfx/ui_bg_muisc.mp3", "sfx/win_music.mp3",
                                                "sfx/levelup_muisc.mp3", "sfx/lose_music.mp3"}));
    EXPECT_EQ(audioCalls().size(), 25u) << "effects and tunes, nothing else";
    // With 20 effects in the list, finding the last of them at index 19 means that no tune was
    // loaded before it.
    EXPECT_EQ(audioCalls()[19], "preloadEffect sfx/unclick_effect.mp3") << "effects come first";
    // std::unique only finds equal neighbours, so the paths are sorted first, in a copy that
    // leaves the load order alone.
    std::vector<std::string> sorted = effects;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end()) << "no effect twice";
}

}  // namespace
