#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioVoice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

// Plays clips of its object. Every sound of the game is heard as it is (no distance or direction). Changes of
// loop, pitch, volume and mute reach a clip already playing within the frame. Deactivating the object or
// disabling the source stops it. With no audio device the source behaves the same, silently.
class AudioSource : public Component {
 public:
  AudioClip* clip = nullptr;
  bool loop = false;
  float pitch = 1.0f;
  float volume = 1.0f;
  bool mute = false;
  bool playOnAwake = true;  // plays `clip` whenever the source becomes active and enabled

  // `clip` from its start (again, if it was playing); nothing without a clip.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // Its clip or a one-shot still sounding; a paused clip does not count.
  bool isPlaying() const;
  float time() const { return voice_.time(); }
  // Another clip over whatever plays, once, at volume × volumeScale; it cannot be stopped on its own.
  void PlayOneShot(AudioClip* oneShot, float volumeScale = 1.0f);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct OneShot {
    AudioVoice voice;
    float volumeScale;
  };
  float Gain(float volumeScale) const;

  AudioVoice voice_;
  std::vector<std::unique_ptr<OneShot>> oneShots_;
};

}  // namespace engine
