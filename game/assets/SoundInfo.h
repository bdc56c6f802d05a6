#pragma once
#include <string>

#include "game/assets/SoundId.h"
#include "game/assets/SoundType.h"

namespace engine {
class AudioClip;
}

// One row of the sound manager's table: which clip a sound id plays, and whether it is music or an effect.
// The clip is read from its file on first use (music loops take a while to decode); its name is the
// file's name without folder and extension.
struct SoundInfo {
  SoundId id = SoundMain;
  SoundType type = SoundEffect;
  std::string clipPath;  // relative to the content folder

  std::string clipName() const;
  // Null (logged once) when the file cannot be read.
  engine::AudioClip* clip() const;
};
