// The loading scene: the scene singletons that live for the whole run are created here, in the order they
// need each other (the bus first, the tables before the texts that read them).
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/config/ConfigManager.h"
#include "game/config/LocalizationManager.h"
#include "game/core/App.h"
#include "game/core/EventManager.h"

namespace {

void BuildLoadScene() {
  using engine::GameObject;
  GameObject::Create("App")->AddComponent<App>();
  GameObject::Create("EventManager")->AddComponent<EventManager>();
  auto* config = GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();

  GameObject* localization = GameObject::Create("LocalizationManager");
  localization->SetActive(false);
  auto* manager = localization->AddComponent<LocalizationManager>();
  manager->languageConfig = &config->languageConfig;
  manager->isEnglish = engine::Application::systemLanguage() != engine::SystemLanguage::ChineseSimplified;
  localization->SetActive(true);
}

engine::SceneRegistration loadScene(App::kLoadScene, BuildLoadScene);

}  // namespace
