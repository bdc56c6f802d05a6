/*
 * Drives one main voice for the source's clip and a list of extra voices for one-shots. Update is
 * what keeps them going: each frame it passes the current settings to every voice, moves its clock
 * on and drops the one-shots that have ended. Pausing touches the main voice alone, while stopping
 * or disabling ends them all.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace engine {

float AudioSource::Gain(float volumeScale) const { return mute ? 0.0f : volume * volumeScale; }

void AudioSource::Play() {
  if (!clip) return;
  voice_.Start(clip, loop, Gain(1.0f), pitch);
}

void AudioSource::Stop() {
  voice_.Stop();
  oneShots_.clear();
}

void AudioSource::Pause() { voice_.Pause(); }
void AudioSource::UnPause() { voice_.Resume(); }

bool AudioSource::isPlaying() const { return voice_.playing() || !oneShots_.empty(); }

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
  if (!oneShot || !isActiveAndEnabled()) return;
  auto shot = std::make_unique<OneShot>();
  shot->volumeScale = volumeScale;
  shot->voice.Start(oneShot, false, Gain(volumeScale), pitch);
  oneShots_.push_back(std::move(shot));
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
  float seconds = Time::unscaledDeltaTime;  // sound runs on real time, whatever the time scale
  // Settings go in before the clock moves, so a new pitch already counts for this frame's time.
  voice_.Apply(loop, Gain(1.0f), pitch);
  voice_.Advance(seconds);
  for (auto& shot : oneShots_) {
    shot->voice.Apply(false, Gain(shot->volumeScale), pitch);
    shot->voice.Advance(seconds);
  }
  std::erase_if(oneShots_, [](const auto& shot) { return !shot->voice.playing(); });
}

}  // namespace engine
