#pragma once
#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;
class AudioStream;

// One clip sounding on one OpenAL source (none when silent). Whether it still plays is kept by its own
// clock, moved on by the game loop's real frame time, so a silent run tells the same story as one with a
// device: a clip that does not loop plays for its length (shorter at a higher pitch), then ends.
class AudioVoice {
 public:
  AudioVoice();
  ~AudioVoice();
  AudioVoice(const AudioVoice&) = delete;
  AudioVoice& operator=(const AudioVoice&) = delete;

  // From the start of the clip; a null clip plays nothing.
  void Start(const AudioClip* clip, bool loop, float gain, float pitch);
  void Stop();
  void Pause();
  void Resume();
  // Applies changes of the source's settings to a voice under way.
  void Apply(bool loop, float gain, float pitch);
  // Moves the clock on by one frame; the frame in which the voice started is not counted.
  void Advance(float seconds);

  bool playing() const { return state_ == State::Playing; }
  float time() const { return position_; }  // seconds into the clip

 private:
  enum class State { Stopped, Playing, Paused };
  void End();

  const AudioClip* clip_ = nullptr;
  State state_ = State::Stopped;
  bool loop_ = false;
  float pitch_ = 1.0f;
  float position_ = 0.0f;
  int64_t startFrame_ = -1;
  unsigned source_ = 0;
  std::unique_ptr<AudioStream> stream_;  // while a streamed clip sounds
};

}  // namespace engine
