#pragma once
// Synthesised sound: effects as sums of gliding, decaying tones; tunes as phrases of scale notes.
#include <vector>

namespace art {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Tone {
  double start, length;  // seconds
  double fromHz, toHz;   // pitch glides exponentially; for noise, the low-pass corner
  double volume;         // 0..1
  Wave wave;
  double attack;         // seconds
  double curve;          // decay shape: 1 linear, higher falls faster
};

struct Effect {
  const char* file;
  std::vector<Tone> tones;
};

struct Tune {
  const char* file;
  double bpm;
  int rootMidi;           // the note written "1"
  bool minor;
  // Phrases of eighth notes: "1".."7" scale degrees, "'" an octave up, "," an octave down,
  // "-" holds the note before, "." rests.
  std::vector<const char*> phrases;
  const char* form;       // phrase letters in playing order, 'A' = phrases[0]
  std::vector<const char*> bassPhrases;  // quarter notes, same notation, same form
  Wave lead;
  bool drums;
};

const std::vector<Effect>& effectTable();
const std::vector<Tune>& tuneTable();

}  // namespace art
