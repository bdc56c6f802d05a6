#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "content/tools/SoundGenSynth.h"

namespace soundgen {

enum class Drums { None, Soft, Driving };

// How one music loop goes: its tempo and length, key and mode, the chord of each bar, the voice of its
// tune and its drums. The tune itself is composed from the seed.
struct MusicStyle {
  float bpm;
  int bars;                 // of four beats; the loop is exactly this long
  int root;                 // MIDI note of the key
  std::vector<int> scale;   // semitones above the root of each step of the mode
  std::vector<int> chords;  // the scale step each bar's chord is built on, repeating
  Wave lead;
  Drums drums;
  uint32_t seed;
};

// The style of the music loop of that sound name, or null when the generator has none.
const MusicStyle* MusicRecipe(const std::string& name);

// Seconds the loop lasts.
float LoopLength(const MusicStyle& style);

// Every note of the loop: pads holding the chords, a bass, the tune in phrases (A B A ...), the drums.
std::vector<Layer> Compose(const MusicStyle& style);

}  // namespace soundgen
