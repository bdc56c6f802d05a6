#pragma once
#include <cstdint>
#include <vector>

// The sound generator's synthesiser: a clip is a list of layers (a tone or a burst of noise each, with a
// pitch glide, a filter sweep and an envelope), mixed into one mono track. The same layers and seed always
// give the same samples.
namespace soundgen {

constexpr int kSampleRate = 44100;

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class Filter { None, LowPass, BandPass, HighPass };

struct Layer {
  Wave wave = Wave::Sine;
  float start = 0.0f;   // seconds into the clip
  float length = 0.1f;  // seconds
  float from = 440.0f;  // pitch in Hz at the start, gliding exponentially to `to` at the end
  float to = 440.0f;
  Filter filter = Filter::None;
  float cutFrom = 8000.0f;  // filter cut-off in Hz, gliding likewise
  float cutTo = 8000.0f;
  float resonance = 0.7f;  // filter Q
  float gain = 0.5f;
  float attack = 0.003f;  // seconds to full level
  float decay = 10.0f;    // time constant of the fall after the attack, seconds
  float release = 0.01f;  // fade over the layer's last seconds, so it never clicks off
  float vibrato = 0.0f;   // depth in semitones, at a gentle 5.5 Hz
};

// Mixes the layers into a clip of `seconds`. With `wrap`, sound running past the end continues at the
// start, so the clip loops without a seam; otherwise it is cut.
std::vector<float> Render(const std::vector<Layer>& layers, float seconds, bool wrap, uint32_t seed);

// Scales the clip so its loudest sample reaches `peak`.
void Normalise(std::vector<float>& samples, float peak);

// Seconds that the layers take from the clip's start to the end of the last one.
float Extent(const std::vector<Layer>& layers);

// A note's pitch: MIDI numbers, 69 = A4 = 440 Hz.
float NoteHz(float midi);

}  // namespace soundgen
