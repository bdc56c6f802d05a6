#pragma once
#include <string>

#include "engine/core/SystemLanguage.h"
#include "game/config/KnifeInfo.h"
#include "game/config/LanguageConfig.h"
#include "game/core/MonoSingleton.h"

// The language the scene texts follow (the device's at creation) and their lookups in the language table.
// Texts set from code follow the run language, DynamicData.Lanauge: the device's as well when the sheet
// speaks it, else English. So every screen reads in one language, whether its texts come from the scene
// or from code.
class LocalizationManager : public MonoSingleton<LocalizationManager> {
 public:
  void Awake() override;

  // The text of key in the current language; empty when the table has none (or no table is set).
  std::string GetString(const std::string& key) const;
  // The text of key in the run language (DynamicData.Lanauge), which is what screens set from code.
  static std::string GetRunString(const std::string& key);
  // The knife's shown name: its row of the language sheet (keyed by the table's name, which analytics
  // report) in the run language, or the table's name when the sheet has none.
  static std::string KnifeName(const KnifeInfo& info);
  // Switches the language (and the run language with it) and tells every enabled LocalizationText to
  // rebuild its text.
  void ChangeLanguage(engine::SystemLanguage newLanguage);

  const LanguageConfig* languageConfig = nullptr;  // set in the scene: ConfigManager's language table
  engine::SystemLanguage language = engine::SystemLanguage::Unknown;
  bool isEnglish = false;  // set in the scene

 private:
  void SetRunLanguage() const;
};
