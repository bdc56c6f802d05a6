/*
 * Renders layers to mono float samples by adding them one at a time into a shared buffer. For each
 * sample a layer runs its oscillator, then the optional filter, then gain and envelope. Phase and
 * filter state start fresh with each layer, but one noise generator runs through them all, so
 * layer order and seed both shape the noise. The sum is not limited; Normalise scales a finished
 * buffer to a chosen peak.
 */
#include "content/tools/SoundGenSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/tools/SoundGenDice.h"

namespace soundgen {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kVibratoHz = 5.5f;

// Softens the jump of a square or saw wave so high notes do not alias into harsh tones.
float PolyBlep(float phase, float step) {
  if (phase < step) {
    float t = phase / step;
    return t + t - t * t - 1.0f;
  }
  if (phase > 1.0f - step) {
    float t = (phase - 1.0f) / step;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

float Oscillator(Wave wave, float phase, float step, SoundGenDice& noise) {
  switch (wave) {
    case Wave::Sine: return std::sin(kTwoPi * phase);
    case Wave::Triangle: return 1.0f - 4.0f * std::abs(phase - 0.5f);
    case Wave::Square: {
      float square = phase < 0.5f ? 1.0f : -1.0f;
      return square + PolyBlep(phase, step) - PolyBlep(std::fmod(phase + 0.5f, 1.0f), step);
    }
    case Wave::Saw: return 2.0f * phase - 1.0f - PolyBlep(phase, step);
    case Wave::Noise: return noise.Unit() * 2.0f - 1.0f;
  }
  return 0.0f;
}

// A state-variable filter (Chamberlin), cheap and stable for sweeps below a quarter of the sample rate.
class SweepFilter {
 public:
  float Process(Filter kind, float in, float cutoff, float resonance) {
    // The cutoff is capped at 0.24 of the sample rate to keep the filter stable.
    float f = 2.0f * std::sin(std::numbers::pi_v<float> * std::min(cutoff, kSampleRate * 0.24f) / kSampleRate);
    float q = 1.0f / std::max(resonance, 0.5f);
    low_ += f * band_;
    float high = in - low_ - q * band_;
    band_ += f * high;
    switch (kind) {
      case Filter::LowPass: return low_;
      case Filter::BandPass: return band_;
      case Filter::HighPass: return high;
      case Filter::None: return in;
    }
    return in;
  }

 private:
  float low_ = 0.0f;
  float band_ = 0.0f;
};

float Envelope(const Layer& layer, float t) {
  // An attack of zero skips the division and starts at full level. Decay is the time to fall to
  // about 37 percent.
  float level = t < layer.attack ? t / layer.attack : std::exp(-(t - layer.attack) / layer.decay);
  float left = layer.length - t;
  if (left < layer.release) level *= std::max(left, 0.0f) / layer.release;
  return level;
}

// Equal time gives equal pitch ratios: 100 to 400 passes 200 halfway. Both ends must be above
// zero.
float Glide(float from, float to, float progress) { return from * std::pow(to / from, progress); }

void AddLayer(const Layer& layer, std::vector<float>& out, bool wrap, SoundGenDice& noise) {
  const size_t total = out.size();
  // The start must not be negative, as the index is unsigned.
  const size_t first = size_t(std::lround(layer.start * kSampleRate));
  const size_t count = size_t(layer.length * kSampleRate);
  SweepFilter filter;
  float phase = 0.0f;
  for (size_t i = 0; i < count; ++i) {
    size_t at = first + i;
    if (at >= total) {
      if (!wrap) return;
      // Tails past the end continue at the beginning, which makes a loop seamless.
      at %= total;
    }
    float t = float(i) / kSampleRate;
    float progress = float(i) / float(count);
    float hz = Glide(layer.from, layer.to, progress);
    if (layer.vibrato > 0.0f) hz *= std::exp2(layer.vibrato * std::sin(kTwoPi * kVibratoHz * t) / 12.0f);
    float step = hz / kSampleRate;
    float sample = Oscillator(layer.wave, phase, step, noise);
    phase = std::fmod(phase + step, 1.0f);
    if (layer.filter != Filter::None)
      sample = filter.Process(layer.filter, sample, Glide(layer.cutFrom, layer.cutTo, progress), layer.resonance);
    out[at] += sample * layer.gain * Envelope(layer, t);
  }
}

}  // namespace

std::vector<float> Render(const std::vector<Layer>& layers, float seconds, bool wrap, uint32_t seed) {
  std::vector<float> out(size_t(seconds * kSampleRate), 0.0f);
  SoundGenDice noise(seed);
  for (const Layer& layer : layers) AddLayer(layer, out, wrap, noise);
  return out;
}

void Normalise(std::vector<float>& samples, float peak) {
  float loudest = 0.0f;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  // Silence is left alone, avoiding a division by zero.
  if (loudest <= 0.0f) return;
  for (float& s : samples) s *= peak / loudest;
}

float Extent(const std::vector<Layer>& layers) {
  float end = 0.0f;
  for (const Layer& layer : layers) end = std::max(end, layer.start + layer.length);
  return end;
}

// Note 69 is 440 Hz and 12 notes double it, so 81 gives 880.
float NoteHz(float midi) { return 440.0f * std::exp2((midi - 69.0f) / 12.0f); }

}  // namespace soundgen
