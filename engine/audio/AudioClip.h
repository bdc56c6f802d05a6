#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A sound as 16-bit samples (mono or stereo, interleaved). A short one (an effect) is read whole into
// memory; a long one (music) is only measured when loaded and is played streamed from its file, decoded in
// pieces off the main thread while it sounds, so it is never decoded where nothing plays it (headless).
class AudioClip {
 public:
  // The clip in that file (wav, ogg, flac, ... as libsndfile reads them), read once and kept for the rest
  // of the run; a relative path is taken from the content folder. A file that cannot be read logs one error
  // and gives null (and null again, without a new log line, on later calls).
  static AudioClip* Load(const std::string& path);
  // Forgets the files that could not be read, so the next Load tries (and logs) them again; loaded clips
  // stay, as sources may hold them. For tests, which each expect their own log lines.
  static void ForgetFailures();

  // Clips longer than this are streamed.
  static constexpr float kStreamedSeconds = 5.0f;

  AudioClip(std::string name, std::vector<int16_t> samples, int channels, int frequency);
  // A streamed clip of the file at path, frames long.
  AudioClip(std::string name, std::string path, int64_t frames, int channels, int frequency);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // The file's name without folder and extension ("MergeMain").
  const std::string& name() const { return name_; }
  float length() const;  // seconds
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  // Empty for a streamed clip.
  const std::vector<int16_t>& samples() const { return samples_; }
  bool streamed() const { return !path_.empty(); }
  const std::string& path() const { return path_; }  // of a streamed clip

  // The OpenAL buffer of a clip in memory, made on first use; 0 when sounds are silent or it is streamed.
  unsigned buffer() const;

 private:
  std::string name_;
  std::vector<int16_t> samples_;
  std::string path_;
  int64_t frames_;
  int channels_;
  int frequency_;
  mutable unsigned buffer_ = 0;
  mutable bool bufferTried_ = false;
};

}  // namespace engine
