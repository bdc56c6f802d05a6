#pragma once
#include <string>

#include "engine/core/SystemLanguage.h"
#include "game/config/LanguageConfig.h"
#include "game/core/MonoSingleton.h"

// The language the scene texts follow (the device's at creation) and their lookups in the language table.
class LocalizationManager : public MonoSingleton<LocalizationManager> {
 public:
  void Awake() override;

  // The text of key in the current language; empty when the table has none (or no table is set).
  std::string GetString(const std::string& key) const;
  // The text of key in the run language (DynamicData.Lanauge), which is what screens set from code.
  static std::string GetRunString(const std::string& key);
  // Switches the language and tells every enabled LocalizationText to rebuild its text.
  void ChangeLanguage(engine::SystemLanguage newLanguage);

  const LanguageConfig* languageConfig = nullptr;  // set in the scene: ConfigManager's language table
  engine::SystemLanguage language = engine::SystemLanguage::Unknown;
  bool isEnglish = false;  // set in the scene
};
