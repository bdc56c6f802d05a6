/*
 * Plays one clip while keeping its own account of state and position, with OpenAL merely
 * following. Start sets the clock going before it looks for a device, so each early return after
 * that leaves a silent voice that still runs and ends on time. Advance moves the clock and stops
 * the voice at the clip's length. The OpenAL source is made once and reused by later starts.
 */
#include "engine/audio/AudioVoice.h"

#include <algorithm>
#include <cmath>

#include <AL/al.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioStream.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// OpenAL takes only positive pitches; the clock follows the same bounds.
constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 8.0f;

// A pitch of 50 counts as 8, so a 4 second clip ends on the clock after half a second.
float ClampPitch(float pitch) { return std::clamp(pitch, kMinPitch, kMaxPitch); }

}  // namespace

AudioVoice::AudioVoice() = default;

AudioVoice::~AudioVoice() {
  // The stream's thread uses the source until it is joined, so it has to go first.
  stream_.reset();
  AudioDevice::DeleteSource(source_);
}

void AudioVoice::Start(const AudioClip* clip, bool loop, float gain, float pitch) {
  Stop();
  if (!clip) return;
  clip_ = clip;
  position_ = 0.0f;
  startFrame_ = Time::frameCount;
  state_ = State::Playing;
  loop_ = loop;
  pitch_ = ClampPitch(pitch);
  if (!AudioDevice::Available()) return;
  unsigned buffer = clip->buffer();
  if (!buffer && !clip->streamed()) return;
  if (!source_) source_ = AudioDevice::MakeSource();
  if (!source_) return;
  // For a streamed clip the buffer is 0, which empties the source; OpenAL queues buffers only on a
  // source with no static buffer attached.
  alSourcei(source_, AL_BUFFER, ALint(buffer));
  Apply(loop, gain, pitch);
  if (clip->streamed())
    stream_ = std::make_unique<AudioStream>(clip->path(), source_, loop);  // it starts the source
  else
    alSourcePlay(source_);
}

void AudioVoice::Apply(bool loop, float gain, float pitch) {
  loop_ = loop;
  pitch_ = ClampPitch(pitch);
  if (stream_) stream_->SetLoop(loop);
  if (!source_) return;
  // A stream loops by reading its file again; the source only plays what is queued.
  alSourcei(source_, AL_LOOPING, loop && !(clip_ && clip_->streamed()) ? AL_TRUE : AL_FALSE);
  alSourcef(source_, AL_GAIN, std::clamp(gain, 0.0f, 1.0f));
  alSourcef(source_, AL_PITCH, pitch_);
}

void AudioVoice::Stop() {
  if (state_ == State::Stopped) return;
  End();
  // Joining the thread first keeps it from starting the source again after the stop below.
  stream_.reset();
  if (source_) {
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
  }
}

void AudioVoice::Pause() {
  if (state_ != State::Playing) return;
  state_ = State::Paused;
  // The flag is set before the source is paused, so the stream's thread does not take a halt for a
  // source that ran dry.
  if (stream_) stream_->SetPaused(true);
  if (source_) alSourcePause(source_);
}

void AudioVoice::Resume() {
  if (state_ != State::Paused) return;
  state_ = State::Playing;
  if (stream_) stream_->SetPaused(false);
  if (source_) alSourcePlay(source_);
}

void AudioVoice::Advance(float seconds) {
  if (state_ != State::Playing || Time::frameCount == startFrame_) return;
  position_ += seconds * pitch_;
  float length = clip_->length();
  if (position_ < length) return;
  // The overshoot is carried into the next round: 2.1 s into a 2 s clip becomes 0.1 s. A looping
  // clip of no length is stopped instead, as fmod by zero gives no number.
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
