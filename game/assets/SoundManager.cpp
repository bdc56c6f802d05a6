/*
 * Plays sounds by id through engine audio sources: one looping source for music and a growing set
 * for effects, whose sources are reused once they finish. Play looks the id up in soundInfos and
 * the row's type picks the path; the on/off settings and the volume live in AppData. Awake must
 * run before the first Play, as it makes the objects that carry the sources.
 */
#include "game/assets/SoundManager.h"

#include <algorithm>
#include <sstream>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "game/core/AppData.h"

using engine::AudioSource;
using engine::GameObject;

namespace {

AudioSource* MakeSource(GameObject* object) {
  auto* source = object->AddComponent<AudioSource>();
  source->playOnAwake = false;
  return source;
}

}  // namespace

void SoundManager::Awake() {
  MonoSingleton<SoundManager>::Awake();
  // A second manager stops here, so it makes no sources of its own.
  if (!isInstance()) return;
  musicRoot = GameObject::Create("MusicRoot", gameObject());
  musicAudio = MakeSource(musicRoot.get());
  musicAudio->loop = true;
  effectRoot = GameObject::Create("EffectRoot", gameObject());
  PreloadEffects();
}

// Effects are short and wanted without a hitch, so they are read at once; music waits for its first play.
void SoundManager::PreloadEffects() const {
  // The returned clip is dropped: the call is made for the reading. Rows added after Awake are
  // read on first play.
  for (const SoundInfo& info : soundInfos)
    if (info.type == SoundEffect) info.clip();
}

// With two rows for one id the first wins. The pointer leads into soundInfos and holds only until
// that list changes.
const SoundInfo* SoundManager::Find(SoundId id) const {
  auto it = std::find_if(soundInfos.begin(), soundInfos.end(), [id](const SoundInfo& info) { return info.id == id; });
  return it == soundInfos.end() ? nullptr : &*it;
}

// Null means that nothing was started, and callback is then not called either. isLoop counts for
// effects only, as the music source loops by itself.
AudioSource* SoundManager::Play(SoundId id, bool isLoop, Callback callback) {
  const SoundInfo* info = Find(id);
  if (!info) return nullptr;
  switch (info->type) {
    case SoundMusic: return PlayMusic(*info, std::move(callback));
    case SoundEffect: return PlayEffect(*info, isLoop, std::move(callback));
  }
  return nullptr;
}

AudioSource* SoundManager::PlayMusic(const SoundInfo& info, Callback callback) {
  if (!AppData::Instance().isMusicOn) return nullptr;
  engine::AudioClip* clip = info.clip();
  AudioSource* source = musicAudio.get();
  if (!clip || !source) return nullptr;
  // A repeated request for the track that is loaded leaves it playing where it is.
  if (!source->clip || source->clip->name() != info.clipName()) {
    source->clip = clip;
    source->Play();
  }
  // Timed from this call, also when the track was already playing.
  if (callback) StartCoroutine(AudioCallback(clip->length(), std::move(callback)));
  return source;
}

AudioSource* SoundManager::PlayEffect(const SoundInfo& info, bool isLoop, Callback callback) {
  if (!AppData::Instance().isEffectOn) return nullptr;
  engine::AudioClip* clip = info.clip();
  if (!clip) return nullptr;
  AudioSource* source = FreeEffectSource();
  if (!source->clip || source->clip->name() != info.clipName()) source->clip = clip;
  // A reused source may still carry the pitch and loop of its last use, so both are set again.
  source->pitch = 1.0f;
  source->loop = isLoop;
  source->Play();
  if (callback) StartCoroutine(AudioCallback(clip->length(), std::move(callback)));
  return source;
}

// The first source that has finished; a new one only when every source is busy.
AudioSource* SoundManager::FreeEffectSource() {
  // Destroyed sources go first because the loop below calls each one without a null check.
  std::erase_if(effectAudios, [](const engine::Ref<AudioSource>& source) { return !source; });
  for (const auto& source : effectAudios)
    if (!source->isPlaying()) return source.get();
  AudioSource* source = MakeSource(effectRoot.get());
  effectAudios.emplace_back(source);
  return source;
}

// Waits for the clip's length and does not watch the source, so stopping the sound does not cancel
// the callback.
engine::Routine SoundManager::AudioCallback(float time, Callback callback) {
  std::ostringstream line;
  line << "AudioCallback:" << time;
  engine::Log::Info(line.str());
  co_await engine::WaitForSeconds{time};
  callback();
}

float SoundManager::volume() const { return AppData::Instance().volume; }

void SoundManager::SetVolume(float value) {
  AppData::Instance().volume = value;
  SetPlayingVolume(value);
}

void SoundManager::SetPlayingVolume(float value) {
  if (musicAudio) musicAudio->volume = value;
  for (const auto& source : effectAudios)
    if (source) source->volume = value;
}

bool SoundManager::isMusicOn() const { return AppData::Instance().isMusicOn; }

void SoundManager::SetMusicOn(bool on) {
  AppData::Instance().isMusicOn = on;
  if (!musicAudio) return;
  if (on)
    musicAudio->Play();
  else
    musicAudio->Stop();
}

bool SoundManager::isEffectOn() const { return AppData::Instance().isEffectOn; }

// Read by the next PlayEffect; effects already playing run on.
void SoundManager::SetEffectOn(bool on) { AppData::Instance().isEffectOn = on; }

void SoundManager::PlaySound(SoundId id, bool isLoop) {
  if (SoundManager* sound = Instance()) sound->Play(id, isLoop);
}
