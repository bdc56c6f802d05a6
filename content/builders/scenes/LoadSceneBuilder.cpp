// The loading scene: the scene singletons that live for the whole run are created here, in the order they
// need each other (the bus first, the tables before the texts that read them).
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/assets/BasePool.h"
#include "game/assets/PoolManager.h"
#include "game/assets/ResourceManager.h"
#include "game/assets/SoundManager.h"
#include "game/assets/SoundSheet.h"
#include "game/config/ConfigManager.h"
#include "game/config/LocalizationManager.h"
#include "game/core/EventManager.h"
#include "game/net/HTTP.h"
#include "game/sdk/SDKTool.h"
#include "game/ui/App.h"
#include "game/ui/UIMgr.h"

namespace {

using engine::GameObject;

// The sheets are wanted at once; every other bundle loads in the background.
void BuildResourceManager() {
  GameObject* object = GameObject::Create("ResourceManager");
  object->SetActive(false);
  object->AddComponent<ResourceManager>()->syncLoadAssets = {"config"};
  object->SetActive(true);
}

// One pool per kind; the templates are added by the Parts that own those objects.
void BuildPools() {
  GameObject* object = GameObject::Create("PoolManager");
  object->SetActive(false);
  auto* manager = object->AddComponent<PoolManager>();
  for (auto [type, name] :
       {std::pair{PoolManager::CoinPool, "CoinPool"}, std::pair{PoolManager::TargetPool, "TargetPool"},
        std::pair{PoolManager::SceneryPool, "SceneryPool"}})
    manager->infos.push_back({type, GameObject::Create(name, object)->AddComponent<BasePool>()});
  object->SetActive(true);
}

void BuildSoundManager() {
  GameObject* object = GameObject::Create("SoundManager");
  object->SetActive(false);
  object->AddComponent<SoundManager>()->soundInfos =
      SoundSheet::Read(engine::Application::contentPath() + "/sheets/sound.csv");
  object->SetActive(true);
}

// The interface root: layers below, dialogs above them.
void BuildUiRoot() {
  using engine::RectTransform;
  GameObject* root = GameObject::Create<RectTransform>("UIRoot");
  root->SetActive(false);
  root->AddComponent<engine::Canvas>();
  auto* ui = root->AddComponent<UIMgr>();
  for (auto [field, name] : {std::pair{&ui->_layerRoot, "LayerRoot"}, std::pair{&ui->_dlgRoot, "DlgRoot"}}) {
    GameObject* node = GameObject::Create<RectTransform>(name, root);
    static_cast<RectTransform*>(node->transform())->Stretch();
    *field = node;
  }
  root->SetActive(true);
}

void BuildLoadScene() {
  GameObject::Create("App")->AddComponent<App>();
  GameObject::Create("EventManager")->AddComponent<EventManager>();
  GameObject::Create(SDKTool::kObjectName)->AddComponent<SDKTool>();
  GameObject::Create("HTTP")->AddComponent<Net::HTTP>();
  auto* config = GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();

  GameObject* localization = GameObject::Create("LocalizationManager");
  localization->SetActive(false);
  auto* manager = localization->AddComponent<LocalizationManager>();
  manager->languageConfig = &config->languageConfig;
  manager->isEnglish = engine::Application::systemLanguage() != engine::SystemLanguage::ChineseSimplified;
  localization->SetActive(true);

  BuildResourceManager();
  BuildSoundManager();
  BuildPools();
  BuildUiRoot();
}

engine::SceneRegistration loadScene(App::kLoadScene, BuildLoadScene);

}  // namespace
