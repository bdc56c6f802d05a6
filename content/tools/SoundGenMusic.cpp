/*
 * Composes a looping piece of music as a flat list of layers from a short style description.
 * Compose works out the timing once, then pads, bass, tune and drums each append their notes to
 * the same list, with start times counted from the beginning of the loop. Pads, bass and tune take
 * their harmony from the same chord per bar, which keeps them in tune with each other. The tune's
 * choices come from a seeded generator, so the same style gives the same piece.
 */
#include "content/tools/SoundGenMusic.h"

#include <algorithm>
#include <map>

#include "content/tools/SoundGenDice.h"

namespace soundgen {
namespace {

constexpr int kBeatsPerBar = 4;
constexpr int kStepsPerBar = 8;  // the tune moves in eighth notes
constexpr int kBarsPerPhrase = 4;

// Each mode has seven steps within one octave. Code below relies on that count when it adds or
// subtracts 7 to move by an octave.
const std::vector<int> kMajor{0, 2, 4, 5, 7, 9, 11};
const std::vector<int> kMinor{0, 2, 3, 5, 7, 8, 10};
const std::vector<int> kDorian{0, 2, 3, 5, 7, 9, 10};
const std::vector<int> kPhrygian{0, 1, 3, 5, 7, 8, 10};
const std::vector<int> kHarmonicMinor{0, 2, 3, 5, 7, 8, 11};

struct Timing {
  float beat;
  float bar;
  float step;
};

Timing TimingOf(const MusicStyle& style) {
  float beat = 60.0f / style.bpm;
  // At 120 bpm a beat is 0.5 s, a bar 2 s and a step 0.25 s.
  return {beat, beat * kBeatsPerBar, beat * kBeatsPerBar / kStepsPerBar};
}

// The MIDI note of a scale step counted from the root (negative and past the octave too).
float StepNote(const MusicStyle& style, int step) {
  int size = int(style.scale.size());
  // Integer division rounds toward zero, so negative steps are rounded down by hand. In C major
  // from root 60, step -1 gives octave -1 and index 6, which is note 59; step 9 gives octave 1 and
  // index 2, which is note 76. The scale must not be empty.
  int octave = step >= 0 ? step / size : -((-step + size - 1) / size);
  return float(style.root + 12 * octave + style.scale[size_t(step - octave * size)]);
}

// Chords start over when the list runs out: with four chords, bar 5 uses the second. The list
// needs at least one entry.
int ChordOf(const MusicStyle& style, int bar) { return style.chords[size_t(bar) % style.chords.size()]; }

void AddPads(const MusicStyle& style, const Timing& time, std::vector<Layer>& out) {
  for (int bar = 0; bar < style.bars; ++bar) {
    int chord = ChordOf(style, bar);
    for (int third = 0; third < 3; ++third) {
      // Taking every other scale step stacks a triad that stays in the key. Chord 5 in C major
      // gives notes 69, 72 and 76, an A minor chord.
      float hz = NoteHz(StepNote(style, chord + 2 * third));
      // Two saws 0.3 percent above and below the pitch beat slowly against each other and sound
      // wider than one. Each runs 0.3 s into the next bar to blend the chords; in the last bar
      // that tail passes the loop's end, so it needs Render's wrap to carry on at the start.
      for (float detune : {0.997f, 1.003f})
        out.push_back({.wave = Wave::Saw,
                       .start = bar * time.bar,
                       .length = time.bar + 0.3f,
                       .from = hz * detune,
                       .to = hz * detune,
                       .filter = Filter::LowPass,
                       .cutFrom = 900.0f,
                       .cutTo = 700.0f,
                       .gain = 0.035f,
                       .attack = 0.35f,
                       .decay = 6.0f,
                       .release = 0.35f});
    }
  }
}

void AddBass(const MusicStyle& style, const Timing& time, std::vector<Layer>& out) {
  const std::vector<float> beats =
      style.drums == Drums::Driving ? std::vector<float>{0.0f, 1.5f, 2.0f, 3.5f} : std::vector<float>{0.0f, 2.0f};
  for (int bar = 0; bar < style.bars; ++bar) {
    // Seven scale steps down puts the bass an octave below the chord's root.
    float hz = NoteHz(StepNote(style, ChordOf(style, bar) - 7));
    for (float beat : beats)
      out.push_back({.wave = Wave::Triangle,
                     .start = bar * time.bar + beat * time.beat,
                     .length = time.beat * 0.9f,
                     .from = hz,
                     .to = hz,
                     .filter = Filter::LowPass,
                     .cutFrom = 700.0f,
                     .cutTo = 400.0f,
                     .gain = 0.3f,
                     .attack = 0.005f,
                     .decay = time.beat * 0.6f,
                     .release = 0.04f});
  }
}

// One phrase of the tune: chord notes on the beats, steps of the scale between, a few rests.
void AddPhrase(const MusicStyle& style, const Timing& time, int firstBar, bool lastPhrase, std::vector<Layer>& out) {
  // Even phrases share one seed and odd phrases another, which makes the A B A form. Every draw
  // below counts: adding, removing or reordering one changes all later notes of the phrase.
  SoundGenDice dice(style.seed * 7919u + uint32_t(firstBar / kBarsPerPhrase % 2));
  int degree = 7;  // an octave above the root
  for (int bar = firstBar; bar < std::min(firstBar + kBarsPerPhrase, style.bars); ++bar) {
    int chord = ChordOf(style, bar);
    for (int step = 0; step < kStepsPerBar;) {
      bool onBeat = step % 2 == 0;
      int length = dice.Below(3) == 0 ? 2 : 1;
      // The length is drawn before this test, so a rest uses up that draw too. It takes one step
      // whatever the length was.
      if (dice.Unit() < (onBeat ? 0.12f : 0.3f)) {
        step += 1;
        continue;
      }
      if (onBeat) {
        int target = chord + 7 + 2 * dice.Below(3);  // a note of the bar's chord, near the tune's middle
        // Leaps are limited to four scale steps. From degree 7 a target of 16 is too far, so the
        // tune moves to 9 instead, even if that is not a chord note.
        degree = std::abs(target - degree) <= 4 ? target : degree + (target > degree ? 2 : -2);
      } else {
        degree += dice.Below(2) == 0 ? -1 : 1;
      }
      degree = std::clamp(degree, 4, 13);
      // This catches a note in the loop's last bar that would reach step 6 or beyond. It is
      // stretched to the bar line, so one starting at step 4 with length 2 lasts 4 steps.
      bool finalNote = lastPhrase && bar == style.bars - 1 && step + length >= kStepsPerBar - 2;
      if (finalNote) {  // the loop comes home to the key's root before it starts again
        degree = 7;
        length = kStepsPerBar - step;
      }
      float hz = NoteHz(StepNote(style, degree));
      float seconds = time.step * float(length);
      out.push_back({.wave = style.lead,
                     .start = bar * time.bar + step * time.step,
                     .length = seconds * 0.95f,
                     .from = hz,
                     .to = hz,
                     .filter = Filter::LowPass,
                     .cutFrom = 3200.0f,
                     .cutTo = 1600.0f,
                     .gain = 0.16f,
                     .attack = 0.01f,
                     .decay = 0.35f,
                     .release = 0.05f,
                     .vibrato = length > 1 ? 0.1f : 0.0f});
      // A soft bell an octave up gives the tune a shine.
      out.push_back({.start = bar * time.bar + step * time.step,
                     .length = 0.4f,
                     .from = hz * 2.0f,
                     .to = hz * 2.0f,
                     .gain = 0.04f,
                     .attack = 0.002f,
                     .decay = 0.12f});
      step += length;
    }
  }
}

void AddDrums(const MusicStyle& style, const Timing& time, std::vector<Layer>& out) {
  if (style.drums == Drums::None) return;
  bool driving = style.drums == Drums::Driving;
  for (int bar = 0; bar < style.bars; ++bar) {
    float at = bar * time.bar;
    for (int beat = 0; beat < kBeatsPerBar; ++beat) {
      float t = at + beat * time.beat;
      // The low drum falls on beats 0 and 2, or on all four when driving; the noise hit then joins
      // it on beats 1 and 3.
      if (beat % 2 == 0 || driving)
        out.push_back({.start = t,
                       .length = 0.25f,
                       .from = 150.0f,
                       .to = 45.0f,
                       .gain = driving ? 0.5f : 0.35f,
                       .attack = 0.001f,
                       .decay = 0.08f});
      if (driving && beat % 2 == 1)
        out.push_back({.wave = Wave::Noise,
                       .start = t,
                       .length = 0.18f,
                       .filter = Filter::BandPass,
                       .cutFrom = 1900.0f,
                       .cutTo = 1500.0f,
                       .resonance = 0.8f,
                       .gain = 0.3f,
                       .attack = 0.001f,
                       .decay = 0.05f});
    }
    for (int step = 0; step < kStepsPerBar; ++step)
      out.push_back({.wave = Wave::Noise,
                     .start = at + step * time.step,
                     .length = 0.04f,
                     .filter = Filter::HighPass,
                     .cutFrom = 7000.0f,
                     .cutTo = 7000.0f,
                     .gain = step % 2 ? 0.05f : 0.09f,
                     .attack = 0.0005f,
                     .decay = 0.012f,
                     .release = 0.01f});
  }
}

const std::map<std::string, MusicStyle>& Styles() {
  // The scales are copied from the globals above on the first call, so that call must come after
  // those globals are built.
  static const std::map<std::string, MusicStyle> styles = {
      {"MergeMain", {84.0f, 8, 60, kMajor, {0, 5, 3, 4}, Wave::Triangle, Drums::None, 11}},
      {"SoundMain", {120.0f, 12, 57, kMinor, {0, 5, 2, 6}, Wave::Square, Drums::Driving, 23}},
      {"MagmaMain", {108.0f, 12, 52, kPhrygian, {0, 1, 0, 6}, Wave::Saw, Drums::Driving, 37}},
      {"SnowMain", {100.0f, 8, 62, kMajor, {0, 4, 5, 3}, Wave::Sine, Drums::Soft, 41}},
      {"SobeitMain", {116.0f, 12, 55, kDorian, {0, 3, 0, 6}, Wave::Triangle, Drums::Driving, 53}},
      {"SwampMain", {96.0f, 8, 53, kHarmonicMinor, {0, 3, 4, 0}, Wave::Square, Drums::Soft, 67}},
  };
  return styles;
}

}  // namespace

const MusicStyle* MusicRecipe(const std::string& name) {
  auto it = Styles().find(name);
  return it == Styles().end() ? nullptr : &it->second;
}

float LoopLength(const MusicStyle& style) { return TimingOf(style).bar * float(style.bars); }

std::vector<Layer> Compose(const MusicStyle& style) {
  Timing time = TimingOf(style);
  std::vector<Layer> layers;
  AddPads(style, time, layers);
  AddBass(style, time, layers);
  // The last phrase may be shorter than four bars, since AddPhrase stops at the style's bar count.
  for (int bar = 0; bar < style.bars; bar += kBarsPerPhrase)
    AddPhrase(style, time, bar, bar + kBarsPerPhrase >= style.bars, layers);
  AddDrums(style, time, layers);
  return layers;
}

}  // namespace soundgen
