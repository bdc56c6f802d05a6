#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A sound read whole into memory as 16-bit samples (mono or stereo, interleaved).
class AudioClip {
 public:
  // The clip in that file (wav, ogg, flac, ... as libsndfile reads them), read once and kept for the rest
  // of the run; a relative path is taken from the content folder. A file that cannot be read logs one error
  // and gives null (and null again, without a new log line, on later calls).
  static AudioClip* Load(const std::string& path);

  AudioClip(std::string name, std::vector<int16_t> samples, int channels, int frequency);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // The file's name without folder and extension ("MergeMain").
  const std::string& name() const { return name_; }
  float length() const;  // seconds
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  const std::vector<int16_t>& samples() const { return samples_; }

  // The OpenAL buffer, made on first use; 0 when sounds are silent.
  unsigned buffer() const;

 private:
  std::string name_;
  std::vector<int16_t> samples_;
  int channels_;
  int frequency_;
  mutable unsigned buffer_ = 0;
  mutable bool bufferTried_ = false;
};

}  // namespace engine
