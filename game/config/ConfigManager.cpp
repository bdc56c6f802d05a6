/*
 * Fills the tables from the content's sheets folder on Awake, once the base class has run and
 * isInstance() holds, and tells by exact dynamic type whether a table is held.
 */
#include "game/config/ConfigManager.h"

#include "engine/core/Application.h"

void ConfigManager::Awake() {
  MonoSingleton<ConfigManager>::Awake();
  if (!isInstance()) return;
  LoadAll(engine::Application::contentPath() + "/sheets");
}

bool ConfigManager::LoadAll(const std::string& directory) { return BaseConfig::LoadTables(configs, directory); }

bool ConfigManager::Contains(const std::type_info& type) const {
  for (BaseConfig* config : configs)
    if (typeid(*config) == type) return true;
  return false;
}
