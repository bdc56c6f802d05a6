#pragma once
#include <string>
#include <typeinfo>
#include <vector>

#include "game/config/BatchConfig.h"
#include "game/config/KnifeConfig.h"
#include "game/config/LanguageConfig.h"
#include "game/config/LevelConfig.h"
#include "game/core/MonoSingleton.h"

// Holds the config tables and finds them by type. At creation it loads them from the built content's
// sheets; a sheet that fails leaves its table empty and the game goes on.
class ConfigManager : public MonoSingleton<ConfigManager> {
 public:
  void Awake() override;

  // Loads every table from the sheets in directory; false when one failed (already logged).
  bool LoadAll(const std::string& directory);

  // The first table in configs whose exact type is T, or nullptr.
  template <class T>
  T* GetConfig() const;
  bool Contains(const std::type_info& type) const;

  LevelConfig levelConfig;
  BatchConfig batchConfig;
  KnifeConfig knifeConfig;
  LanguageConfig languageConfig;
  // Every table, the language table included.
  const std::vector<BaseConfig*> configs{&levelConfig, &batchConfig, &knifeConfig, &languageConfig};
};

template <class T>
T* ConfigManager::GetConfig() const {
  for (BaseConfig* config : configs)
    if (typeid(*config) == typeid(T)) return static_cast<T*>(config);
  return nullptr;
}
