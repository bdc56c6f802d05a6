/*
 * Keeps two languages in step: language, used by GetString, and the run language in DynamicData,
 * used by GetRunString and KnifeName. If the device is set to French and the table has no French,
 * language stays French while the run language becomes English.
 */
#include "game/config/LocalizationManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/core/DynamicData.h"
#include "game/core/EventManager.h"

void LocalizationManager::Awake() {
  MonoSingleton<LocalizationManager>::Awake();
  language = engine::Application::systemLanguage();
  SetRunLanguage();
}

void LocalizationManager::SetRunLanguage() const {
  // Without a table no language counts as spoken, and an empty table gives the same result, so the
  // table must be loaded before this runs.
  const bool spoken = languageConfig && languageConfig->Speaks(language);
  DynamicData::Instance().Lanauge = spoken ? language : engine::SystemLanguage::English;
}

std::string LocalizationManager::GetString(const std::string& key) const {
  engine::Log::Info("GetString key: " + key + " language: " + engine::SystemLanguageName(language));
  return languageConfig ? languageConfig->GetString(key, language) : std::string();
}

std::string LocalizationManager::GetRunString(const std::string& key) {
  const LocalizationManager* manager = Instance();
  if (!manager || !manager->languageConfig) return {};
  return manager->languageConfig->GetString(key, DynamicData::Instance().Lanauge);
}

std::string LocalizationManager::KnifeName(const KnifeInfo& info) {
  // A missing row, an empty cell and a missing manager all give empty text, and each falls back to
  // the table's name.
  std::string shown = GetRunString(info.name);
  return shown.empty() ? info.name : shown;
}

void LocalizationManager::ChangeLanguage(engine::SystemLanguage newLanguage) {
  language = newLanguage;
  // Both languages are set before the event goes out, because listeners look their texts up again
  // when it arrives.
  SetRunLanguage();
  if (EventManager* events = EventManager::Instance()) events->TriggerEvent(EventKey::EventLanguageChange);
}
