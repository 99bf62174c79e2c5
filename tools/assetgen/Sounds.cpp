/*
 * Turns the tables of effects and tunes into MP3 files. An effect is a handful of tones mixed into
 * one sample buffer; a tune is first spelled out from its phrases into notes, bass and drums,
 * which go through the same tone renderer. The finished buffer is then encoded and handed to the
 * asset set. Rendering adds to what the buffer already holds, so voices may overlap and be laid
 * down in any order.
 */
#include "Sounds.h"

#include <lame.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Families.h"

namespace art {
namespace {

// Samples per second for both synthesis and encoding. Pitches above half of it, 11025 Hz, cannot
// be represented.
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// A fixed-seed generator for noise, so every run writes the same bytes.
class Noise {
public:
  explicit Noise(std::uint32_t seed) : state_(seed) {}
  double next() {
    state_ = state_ * 1664525u + 1013904223u;
    // Uses the upper 24 bits, since the low bits of such a generator repeat quickly. The result
    // lies from -1 up to just below 1.
    return (state_ >> 8) / double(1 << 24) * 2.0 - 1.0;
  }

private:
  std::uint32_t state_;
};

double oscillator(Wave wave, double phase) {
  // Only the fraction of the phase counts, so callers may let it grow without wrapping it.
  const double p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return std::sin(2 * kPi * p);
    case Wave::Square: return p < 0.5 ? 0.6 : -0.6;
    case Wave::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Wave::Saw: return (2 * p - 1) * 0.6;
    case Wave::Noise: return 0;
  }
  return 0;
}

void render(const Tone& tone, std::vector<float>& out, std::uint32_t seed) {
  const std::size_t begin = static_cast<std::size_t>(tone.start * kRate);
  const std::size_t count = static_cast<std::size_t>(tone.length * kRate);
  // Grows the buffer with silence when the tone ends beyond it, and never shortens it, so earlier
  // tones stay whole.
  if (out.size() < begin + count) out.resize(begin + count, 0.0f);
  Noise noise(seed);
  double phase = 0, filtered = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = double(i) / kRate, f = i / double(count);
    // The pitch glides by equal ratios, not equal steps: from 200 to 1600 Hz the halfway point is
    // about 566 Hz. Both ends must be above zero.
    const double hz = tone.fromHz * std::pow(tone.toHz / tone.fromHz, f);
    const double attack = tone.attack > 0 ? std::min(1.0, t / tone.attack) : 1.0;
    const double envelope = attack * std::pow(1.0 - f, tone.curve);
    double sample;
    if (tone.wave == Wave::Noise) {
      // For noise the pitch is the cutoff of a one-pole low-pass filter: a higher value lets more
      // of each new random number through and sounds brighter.
      const double k = 1.0 - std::exp(-2 * kPi * hz / kRate);
      filtered += k * (noise.next() - filtered);
      sample = filtered * 1.6;
    } else {
      // Phase is summed sample by sample because the pitch may change; multiplying time by the
      // current pitch would bend the glide.
      phase += hz / kRate;
      sample = oscillator(tone.wave, phase);
    }
    out[begin + i] += static_cast<float>(sample * envelope * tone.volume);
  }
}

// Splits a phrase into tokens; pads it with rests to whole bars of eight eighths.
std::vector<std::string> tokens(const char* phrase, std::size_t multiple) {
  // The closing zero byte counts as a separator too, so the last token is kept, while repeated
  // spaces add no empty ones.
  std::vector<std::string> result;
  std::string current;
  for (const char* p = phrase;; ++p) {
    if (*p == ' ' || *p == '\0') {
      if (!current.empty()) result.push_back(current);
      current.clear();
      if (*p == '\0') break;
    } else {
      current += *p;
    }
  }
  while (result.size() % multiple) result.push_back(".");
  return result;
}

// Digits 1 to 7 pick a scale step, and each mark after the digit moves an octave. With root 72 in
// major, "5," gives 72 + 7 - 12 = 67, about 392 Hz.
double noteHz(const std::string& token, const Tune& tune) {
  static const int kMajor[] = {0, 2, 4, 5, 7, 9, 11};
  static const int kMinor[] = {0, 2, 3, 5, 7, 8, 10};
  int degree = token[0] - '1';
  degree = degree < 0 ? 0 : degree > 6 ? 6 : degree;
  int midi = tune.rootMidi + (tune.minor ? kMinor : kMajor)[degree];
  for (char c : token.substr(1)) midi += c == '\'' ? 12 : c == ',' ? -12 : 0;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Adds one voice of a phrase: each note lasts as long as the holds after it.
void addVoice(const std::vector<std::string>& notes, double start, double step, double volume, Wave wave,
              int octaveShift, const Tune& tune, std::vector<float>& out) {
  for (std::size_t i = 0; i < notes.size(); ++i) {
    // Holds are already counted in the note before them; a hold that follows a rest stays silent.
    if (notes[i] == "-" || notes[i] == ".") continue;
    std::size_t length = 1;
    while (i + length < notes.size() && notes[i + length] == "-") ++length;
    const double hz = noteHz(notes[i], tune) * std::pow(2.0, octaveShift);
    // Sounding for 95% of its time leaves a small gap, so repeated notes stay distinct. With a
    // step of 0.3 s, a note and two holds sound for 0.855 s.
    render({start + i * step, length * step * 0.95, hz, hz, volume, wave, 0.01, 1.2}, out, 0);
  }
}

std::vector<float> synthesiseTune(const Tune& tune) {
  const double eighth = 60.0 / tune.bpm / 2;
  std::vector<float> out;
  double start = 0;
  for (const char* letter = tune.form; *letter; ++letter) {
    // Form letters are capitals from A on, and each needs an entry in both the melody and the bass
    // list.
    const std::size_t index = static_cast<std::size_t>(*letter - 'A');
    const auto melody = tokens(tune.phrases[index], 8);
    addVoice(melody, start, eighth, 0.22, tune.lead, 0, tune, out);
    auto bass = tokens(tune.bassPhrases[index], 4);
    std::vector<std::string> bassLine;
    while (bassLine.size() < melody.size() / 2) bassLine.insert(bassLine.end(), bass.begin(), bass.end());
    // Bass tokens last a quarter note, so half as many fill the same time. The bass phrase is
    // repeated and then cut to fit; it must hold at least one token, or the filling loop would
    // never end.
    bassLine.resize(melody.size() / 2);
    addVoice(bassLine, start, eighth * 2, 0.2, Wave::Triangle, -1, tune, out);
    if (tune.drums) {
      for (std::size_t i = 0; i < melody.size(); ++i) {
        const double t = start + i * eighth;
        if (i % 4 == 0) render({t, 0.15, 110, 45, 0.35, Wave::Sine, 0.002, 3}, out, 0);
        // A tick on each eighth, louder on the even ones; seeding by position keeps neighbouring
        // ticks from sharing the same noise.
        render({t, 0.04, 7000, 7000, i % 2 ? 0.05 : 0.08, Wave::Noise, 0.001, 3}, out, static_cast<std::uint32_t>(i));
        if (i % 8 == 4) render({t, 0.1, 2500, 1500, 0.18, Wave::Noise, 0.001, 2}, out, 7);
      }
    }
    start += melody.size() * eighth;
  }
  // Cut to whole bars: the loop restarts exactly on the beat.
  out.resize(static_cast<std::size_t>(start * kRate), 0.0f);
  return out;
}

std::vector<unsigned char> encodeMp3(const std::vector<float>& samples) {
  lame_global_flags* lame = lame_init();
  lame_set_in_samplerate(lame, kRate);
  lame_set_out_samplerate(lame, kRate);
  lame_set_num_channels(lame, 1);
  lame_set_mode(lame, MONO);
  lame_set_brate(lame, 64);
  lame_set_quality(lame, 7);
  lame_set_bWriteVbrTag(lame, 0);
  // The settings above take effect here, so they must all come before this call.
  lame_init_params(lame);
  std::vector<short> pcm(samples.size());
  const float peak = std::max(0.01f, *std::max_element(samples.begin(), samples.end(),
                                                       [](float a, float b) { return std::fabs(a) < std::fabs(b); }));
  const float gain = std::min(1.0f, 0.9f / std::fabs(peak));
  for (std::size_t i = 0; i < samples.size(); ++i)
  {
    const float v = samples[i] * gain;
    pcm[i] = static_cast<short>((v < -1.0f ? -1.0f : v > 1.0f ? 1.0f : v) * 32000);
  }
  // Room for LAME's worst case of 1.25 bytes per sample plus 7200, with extra space for the flush.
  std::vector<unsigned char> mp3(pcm.size() * 5 / 4 + 7200 + 8192);
  int written = lame_encode_buffer(lame, pcm.data(), nullptr, static_cast<int>(pcm.size()), mp3.data(),
                                   static_cast<int>(mp3.size()));
  // Writes out the frames the encoder still holds; without it the end of the sound would be lost.
  written += lame_encode_flush(lame, mp3.data() + written, static_cast<int>(mp3.size()) - written);
  lame_close(lame);
  mp3.resize(static_cast<std::size_t>(std::max(0, written)));
  return mp3;
}

}  // namespace

void addSounds(AssetSet& assets) {
  std::uint32_t seed = 1;
  for (const auto& effect : effectTable()) {
    std::vector<float> samples;
    // The seed runs on across all effects, so inserting a tone changes the noise of those after
    // it.
    for (const auto& tone : effect.tones) render(tone, samples, seed++);
    // Adds a twentieth of a second of silence, 1102 samples. Tunes get none, as it would break
    // their loop.
    samples.resize(samples.size() + kRate / 20, 0.0f);
    assets.writeBytes(effect.file, encodeMp3(samples));
  }
  for (const auto& tune : tuneTable()) assets.writeBytes(tune.file, encodeMp3(synthesiseTune(tune)));
}

}  // namespace art
