#pragma once
#include <functional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/assets/SoundInfo.h"
#include "game/core/MonoSingleton.h"

// Plays every sound of the game: one looping music track at a time, and any number of overlapping effects
// on sources that are reused once they have finished. Whether music and effects may sound, and the volume,
// are the player's settings in AppData, read on every play. Set soundInfos before the object is activated.
class SoundManager : public MonoSingleton<SoundManager> {
 public:
  using Callback = std::function<void()>;

  std::vector<SoundInfo> soundInfos;
  engine::Ref<engine::GameObject> musicRoot;
  engine::Ref<engine::AudioSource> musicAudio;
  engine::Ref<engine::GameObject> effectRoot;
  std::vector<engine::Ref<engine::AudioSource>> effectAudios;

  void Awake() override;

  // The source that plays the sound, or null when nothing plays (unknown id, music or effects switched
  // off, unreadable clip). Music always loops; isLoop is for effects. callback runs a clip's length later.
  engine::AudioSource* Play(SoundId id, bool isLoop = false, Callback callback = nullptr);
  // Play through the scene's sound manager; silent when there is none yet (start-up, tests).
  static void PlaySound(SoundId id, bool isLoop = false);

  float volume() const;
  // Stored, and applied to the sources that exist now; sources added later start at full volume.
  void SetVolume(float value);
  // Applied to the sources that exist now and never stored: a fade leaves the player's setting alone.
  void SetPlayingVolume(float value);
  bool isMusicOn() const;
  // On restarts the current track from its beginning; off stops it.
  void SetMusicOn(bool on);
  bool isEffectOn() const;
  // Effects already sounding play on.
  void SetEffectOn(bool on);

 private:
  const SoundInfo* Find(SoundId id) const;
  engine::AudioSource* PlayMusic(const SoundInfo& info, Callback callback);
  engine::AudioSource* PlayEffect(const SoundInfo& info, bool isLoop, Callback callback);
  engine::AudioSource* FreeEffectSource();
  engine::Routine AudioCallback(float time, Callback callback);
  void PreloadEffects() const;
};
