#include "engine/audio/AudioVoice.h"

#include <algorithm>
#include <cmath>

#include <AL/al.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// OpenAL takes only positive pitches; the clock follows the same bounds.
constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 8.0f;

float ClampPitch(float pitch) { return std::clamp(pitch, kMinPitch, kMaxPitch); }

}  // namespace

AudioVoice::~AudioVoice() { AudioDevice::DeleteSource(source_); }

void AudioVoice::Start(const AudioClip* clip, bool loop, float gain, float pitch) {
  Stop();
  if (!clip) return;
  clip_ = clip;
  position_ = 0.0f;
  startFrame_ = Time::frameCount;
  state_ = State::Playing;
  unsigned buffer = clip->buffer();
  if (!buffer) return;
  if (!source_) source_ = AudioDevice::MakeSource();
  if (!source_) return;
  alSourcei(source_, AL_BUFFER, ALint(buffer));
  Apply(loop, gain, pitch);
  alSourcePlay(source_);
}

void AudioVoice::Apply(bool loop, float gain, float pitch) {
  loop_ = loop;
  pitch_ = ClampPitch(pitch);
  if (!source_) return;
  alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  alSourcef(source_, AL_GAIN, std::clamp(gain, 0.0f, 1.0f));
  alSourcef(source_, AL_PITCH, pitch_);
}

void AudioVoice::Stop() {
  if (state_ == State::Stopped) return;
  End();
  if (source_) {
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
  }
}

void AudioVoice::Pause() {
  if (state_ != State::Playing) return;
  state_ = State::Paused;
  if (source_) alSourcePause(source_);
}

void AudioVoice::Resume() {
  if (state_ != State::Paused) return;
  state_ = State::Playing;
  if (source_) alSourcePlay(source_);
}

void AudioVoice::Advance(float seconds) {
  if (state_ != State::Playing || Time::frameCount == startFrame_) return;
  position_ += seconds * pitch_;
  float length = clip_->length();
  if (position_ < length) return;
  if (loop_ && length > 0.0f)
    position_ = std::fmod(position_, length);
  else
    Stop();
}

void AudioVoice::End() {
  state_ = State::Stopped;
  position_ = 0.0f;
  clip_ = nullptr;
}

}  // namespace engine
