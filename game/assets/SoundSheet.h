#pragma once
#include <string>
#include <vector>

#include "game/assets/SoundInfo.h"

// The sound manager's table, authored as the sound sheet (id, name, kind, file), whose rows the content
// build also synthesises into the clips of the sounds folder. A bad row is logged and left out, and so
// is the whole sheet when it cannot be read: the sounds concerned then stay silent.
class SoundSheet {
 public:
  static constexpr const char* kSoundFolder = "sounds";

  static std::vector<SoundInfo> Read(const std::string& path);
};
