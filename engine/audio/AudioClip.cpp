/*
 * Reads a sound file once per resolved path and hands out the same cached clip afterwards.
 * Duration decides whether the clip keeps its decoded samples or just its path and frame count.
 * The device buffer is made later, on demand, and goes with the clip.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

#include <sndfile.h>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::map<std::string, std::unique_ptr<AudioClip>>& Cache() {
  static std::map<std::string, std::unique_ptr<AudioClip>> cache;
  return cache;
}

std::unique_ptr<AudioClip> ReadFile(const std::filesystem::path& path) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) {
    Log::Error("cannot read the sound " + path.string() + ": " + sf_strerror(nullptr));
    return nullptr;
  }
  // The rate check also protects length(), which divides by it.
  if (info.channels < 1 || info.channels > 2 || info.samplerate <= 0) {
    sf_close(file);
    Log::Error("the sound " + path.string() + " is neither mono nor stereo");
    return nullptr;
  }
  // At 44100 Hz the limit is 220500 frames; a clip of exactly that length is still read whole.
  if (float(info.frames) > AudioClip::kStreamedSeconds * float(info.samplerate)) {
    sf_close(file);
    return std::make_unique<AudioClip>(path.stem().string(), path.string(), int64_t(info.frames), info.channels,
                                       info.samplerate);
  }
  std::vector<int16_t> samples(size_t(info.frames) * size_t(info.channels));
  sf_count_t frames = sf_readf_short(file, samples.data(), info.frames);
  sf_close(file);
  // The read may return fewer frames than the header announced, so the unfilled tail is cut off
  // before the length is derived from the samples.
  samples.resize(size_t(frames) * size_t(info.channels));
  return std::make_unique<AudioClip>(path.stem().string(), std::move(samples), info.channels, info.samplerate);
}

}  // namespace

AudioClip* AudioClip::Load(const std::string& path) {
  std::filesystem::path resolved(path);
  if (resolved.is_relative()) resolved = std::filesystem::path(Application::contentPath()) / resolved;
  // The null entry goes in before reading, so a failed file stays known as null. Keys are not
  // normalised: two spellings of one path give two clips.
  auto [it, isNew] = Cache().try_emplace(resolved.string());
  if (isNew) it->second = ReadFile(resolved);
  return it->second.get();
}

void AudioClip::ForgetFailures() {
  std::erase_if(Cache(), [](const auto& entry) { return entry.second == nullptr; });
}

// frames_ is computed from the member, as the parameter has been moved from; this needs samples_
// declared before frames_. Six stereo samples make 3 frames.
AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int channels, int frequency)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      frames_(int64_t(samples_.size()) / std::max(1, channels)),
      channels_(channels),
      frequency_(frequency) {}

AudioClip::AudioClip(std::string name, std::string path, int64_t frames, int channels, int frequency)
    : name_(std::move(name)), path_(std::move(path)), frames_(frames), channels_(channels), frequency_(frequency) {}

AudioClip::~AudioClip() { AudioDevice::DeleteBuffer(buffer_); }

float AudioClip::length() const { return float(frames_) / float(frequency_); }

unsigned AudioClip::buffer() const {
  // The flag is separate from the buffer, so a result of 0 is not tried again.
  if (!bufferTried_ && !streamed()) {
    bufferTried_ = true;
    buffer_ = AudioDevice::MakeBuffer(samples_, channels_, frequency_);
  }
  return buffer_;
}

}  // namespace engine
