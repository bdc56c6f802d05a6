#include "game/config/LocalizationManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/core/DynamicData.h"
#include "game/core/EventManager.h"

void LocalizationManager::Awake() {
  MonoSingleton<LocalizationManager>::Awake();
  if (!isInstance()) return;
  language = engine::Application::systemLanguage();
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

void LocalizationManager::ChangeLanguage(engine::SystemLanguage newLanguage) {
  language = newLanguage;
  if (EventManager* events = EventManager::Instance()) events->TriggerEvent(EventKey::EventLanguageChange);
}
