// What every sound of the game sounds like. Effects are short and say what they mark; tunes loop:
// each ends on a full bar so the next pass starts on the beat.
#include "Sounds.h"

namespace art {

const std::vector<Effect>& effectTable() {
  using W = Wave;
  static const std::vector<Effect> table = {
      // The Vorn answers a tap with a bright two-note "boop".
      {"sfx/vorn_click_effect.mp3", {{0, 0.09, 660, 700, 0.5, W::Triangle, 0.005, 2}, {0.08, 0.14, 990, 1050, 0.45, W::Triangle, 0.005, 2}}},
      // Low life: a slow falling warning pair.
      {"sfx/vorn_low_blood_effect.mp3", {{0, 0.25, 440, 420, 0.45, W::Square, 0.01, 1.5}, {0.3, 0.35, 330, 300, 0.45, W::Square, 0.01, 1.5}}},
      // Reload: a quick rising chime.
      {"sfx/reload_bullet_effect.mp3", {{0, 0.08, 784, 784, 0.35, W::Sine, 0.003, 1.5}, {0.06, 0.08, 988, 988, 0.35, W::Sine, 0.003, 1.5},
                                        {0.12, 0.18, 1319, 1319, 0.4, W::Sine, 0.003, 2.5}}},
      // Throw: an airy whoosh rising in pitch.
      {"sfx/throw_effect.mp3", {{0, 0.35, 800, 3000, 0.5, W::Noise, 0.08, 1.2}, {0, 0.3, 220, 440, 0.15, W::Sine, 0.05, 1.5}}},
      // Time up: three beeps and a long one.
      {"sfx/timeup_music.mp3", {{0, 0.12, 880, 880, 0.4, W::Square, 0.005, 0.5}, {0.3, 0.12, 880, 880, 0.4, W::Square, 0.005, 0.5},
                                {0.6, 0.12, 880, 880, 0.4, W::Square, 0.005, 0.5}, {0.9, 0.5, 1760, 1760, 0.4, W::Square, 0.005, 1.2}}},
      // Cancel: a dull falling click.
      {"sfx/unclick_effect.mp3", {{0, 0.07, 600, 300, 0.45, W::Triangle, 0.002, 2}}},
      // Heart used: a warm rising arpeggio.
      {"sfx/addblood_button_effect.mp3", {{0, 0.15, 523, 523, 0.35, W::Sine, 0.005, 2}, {0.07, 0.15, 659, 659, 0.35, W::Sine, 0.005, 2},
                                          {0.14, 0.15, 784, 784, 0.35, W::Sine, 0.005, 2}, {0.21, 0.35, 1047, 1047, 0.4, W::Sine, 0.005, 2.5}}},
      // Power up: a sweeping zap.
      {"sfx/attacive_effect.mp3", {{0, 0.4, 200, 1600, 0.35, W::Saw, 0.01, 1.5}, {0.05, 0.35, 300, 2400, 0.2, W::Square, 0.01, 2}}},
      // Boom: a low thump with a rumble of noise.
      {"sfx/boom_effect.mp3", {{0, 0.6, 120, 35, 0.9, W::Sine, 0.003, 2.5}, {0, 0.7, 900, 200, 0.7, W::Noise, 0.003, 3}}},
      // Bounce off a wall: a springy "boing".
      {"sfx/bounceout_effect.mp3", {{0, 0.25, 300, 600, 0.45, W::Triangle, 0.003, 2}, {0.02, 0.2, 450, 900, 0.15, W::Sine, 0.003, 2}}},
      // The slingshot lets go: a rubber snap.
      {"sfx/bullet_bounce_effect.mp3", {{0, 0.05, 4000, 1500, 0.5, W::Noise, 0.001, 3}, {0, 0.18, 180, 90, 0.55, W::Triangle, 0.002, 2.5}}},
      // Button: a short crisp click.
      {"sfx/button_effect.mp3", {{0, 0.035, 1800, 1400, 0.35, W::Square, 0.001, 2}, {0, 0.03, 6000, 6000, 0.25, W::Noise, 0.001, 3}}},
      // Everything cleared: a sparkling run up.
      {"sfx/clearallgears_effect.mp3", {{0, 0.12, 1047, 1047, 0.3, W::Sine, 0.003, 2}, {0.08, 0.12, 1319, 1319, 0.3, W::Sine, 0.003, 2},
                                        {0.16, 0.12, 1568, 1568, 0.3, W::Sine, 0.003, 2}, {0.24, 0.5, 2093, 2093, 0.35, W::Sine, 0.003, 3},
                                        {0.24, 0.5, 6000, 9000, 0.1, W::Noise, 0.05, 2}}},
      // An enemy charges: a rough rising growl.
      {"sfx/enemy_chongci.mp3", {{0, 0.35, 90, 260, 0.5, W::Saw, 0.02, 1.2}, {0, 0.35, 600, 1800, 0.25, W::Noise, 0.05, 1.5}}},
      // Enemy defeated: a pop and a falling squeak.
      {"sfx/enemy_dead_music1.mp3", {{0, 0.06, 2500, 800, 0.5, W::Noise, 0.001, 3}, {0.02, 0.25, 900, 250, 0.4, W::Square, 0.003, 2}}},
      {"sfx/enemy_dead_music2.mp3", {{0, 0.06, 2500, 800, 0.5, W::Noise, 0.001, 3}, {0.02, 0.3, 700, 180, 0.4, W::Triangle, 0.003, 2}}},
      {"sfx/enemy_dead_music3.mp3", {{0, 0.08, 1800, 500, 0.5, W::Noise, 0.001, 3}, {0.02, 0.35, 500, 120, 0.45, W::Saw, 0.003, 2}}},
      // Final wave: a two-note horn call.
      {"sfx/final_wave_effect.mp3", {{0, 0.3, 392, 392, 0.4, W::Saw, 0.02, 0.8}, {0.32, 0.6, 523, 523, 0.45, W::Saw, 0.02, 1.2},
                                     {0.32, 0.6, 659, 659, 0.2, W::Square, 0.02, 1.2}}},
      // High score: a cheerful fanfare.
      {"sfx/highscore_music_effect.mp3", {{0, 0.15, 523, 523, 0.35, W::Square, 0.005, 1}, {0.15, 0.15, 659, 659, 0.35, W::Square, 0.005, 1},
                                          {0.3, 0.15, 784, 784, 0.35, W::Square, 0.005, 1}, {0.45, 0.6, 1047, 1047, 0.4, W::Square, 0.005, 1.5}}},
      // A hit: a short thud.
      {"sfx/hit.mp3", {{0, 0.12, 180, 70, 0.8, W::Sine, 0.001, 2.5}, {0, 0.05, 1500, 600, 0.5, W::Noise, 0.001, 3}}},
  };
  return table;
}

const std::vector<Tune>& tuneTable() {
  static const std::vector<Tune> table = {
      // In the level: a bouncy march in C major.
      {"sfx/gamebg_music.mp3", 128, 72, false,
       {"1 - 3 - 5 - 3 - 4 - 6 - 5 - - . 3 - 2 - 1 - 2 - 3 - 4 - 3 - 2 - .",
        "5 - 6 5 4 - 3 - 4 - 5 4 3 - 2 - 3 - 4 3 2 - 1 - 2 - 7, - 1 - - .",
        "6 - 6 - 5 - 5 - 4 - 4 - 3 - - . 2 - 3 - 4 - 5 - 6 - 7 - 1' - - ."},
       "AABC", {"1 5, 1 5, 4, 1 5, 1", "4, 1 1 5, 2 5, 1 5,", "4, 1 1 5, 2 5, 1 1"}, Wave::Square, true},
      // The menus: a calm waltz-like tune in F major.
      {"sfx/ui_bg_muisc.mp3", 100, 65, false,
       {"3 - - 5 - - 1' - - 7 - - 6 - - 5 - - 4 - - 3 - - 2 - - - - .",
        "1 - - 3 - - 5 - - 6 - - 5 - - 3 - - 2 - - 3 - - 1 - - - - ."},
       "ABAB", {"1 5, 1 4, 1 5, 2 5,", "1 5, 4, 1 5, 1 5, 1"}, Wave::Triangle, false},
      // A won level: bright and proud, G major.
      {"sfx/win_music.mp3", 132, 67, false,
       {"1 - 1 3 5 - 5 - 6 - 5 3 1' - - . 7 - 6 - 5 - 3 - 4 - 2 - 1 - - .",
        "5 - 5 - 6 - 6 - 5 - 3 - 1 - - . 4 - 4 - 3 - 3 - 2 - 2 - 1 - - ."},
       "AABA", {"1 1 4, 1 5, 5, 1 1", "1 4, 1 1 4, 1 5, 1"}, Wave::Square, true},
      // A level up: a rising sequence in D major.
      {"sfx/levelup_muisc.mp3", 140, 62, false,
       {"1 3 5 1' 5 3 1 - 2 4 6 2' 6 4 2 - 3 5 7 3' 7 5 3 - 4 6 1' 4' 1' - - .",
        "5 - 4 - 3 - 2 - 3 - 4 - 5 - - . 6 - 5 - 4 - 3 - 2 - 7, - 1 - - ."},
       "ABAB", {"1 2 3 4", "5, 1 4, 5, 1 4, 5, 1"}, Wave::Triangle, true},
      // A lost level: slow and sad, A minor.
      {"sfx/lose_music.mp3", 84, 69, true,
       {"5 - - 4 3 - - 2 1 - - 2 3 - - . 4 - - 3 2 - - 1 7, - - 1 2 - - .",
        "3 - - 2 1 - - 7, 6, - - 7, 1 - - . 2 - - 1 7, - - 6, 5, - - 7, 1 - - ."},
       "AB", {"1 6, 4, 5, 1 6, 4, 5,", "6, 4, 5, 1 4, 5, 1 1"}, Wave::Triangle, false},
  };
  return table;
}

}  // namespace art
