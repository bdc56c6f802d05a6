#pragma once
#include <string>

#include "engine/core/SystemLanguage.h"
#include "engine/storage/SettingsStore.h"

// What the player is told, in a tip on the main screen, when the save file could not be read or written.
class AppDataNotice {
 public:
  static std::string Text(engine::SettingsStore::Condition condition, engine::SystemLanguage language);
};
