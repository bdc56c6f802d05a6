#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/HostStandIn.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigManager.h"
#include "game/config/LocalizationManager.h"
#include "game/core/EventManager.h"
#include "game/sdk/AndroidSDKControll.h"
#include "game/sdk/SDKTool.h"
#include "game/ui/UIMgr.h"
#include "support/RecordFixture.h"

// The dialogs as the game has them: the registered templates under an interface root, the tables, the
// texts, and the SDK facade talking to a headless host stand-in whose advert answers the test sets. No grid
// and no main screen: placing knives and paying rewards go where those are missing.
class ProgressionFixture : public RecordFixture {
 protected:
  using Json = nlohmann::json;

  void SetUp() override {
    RecordFixture::SetUp();
    dataPath_ = engine::Application::dataPath();
    language_ = engine::Application::systemLanguage();
    engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
    engine::Application::SetDataPath(dir.string());
    engine::Application::SetHeadless(true);
    host = std::make_shared<engine::HostStandIn>();
    engine::NativeBridge::Register(host);
    engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
    engine::GameObject::Create(SDKTool::kObjectName)->AddComponent<SDKTool>();
    config = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
    engine::GameObject* texts = engine::GameObject::Create("LocalizationManager");
    texts->SetActive(false);
    texts->AddComponent<LocalizationManager>()->languageConfig = &config->languageConfig;
    texts->SetActive(true);
    BuildUiRoot();
    Frames(5);  // the interface root registers the templates
  }
  void TearDown() override {
    engine::NativeBridge::Register(std::make_shared<engine::HostStandIn>());
    SDK::AndroidSDKControll::Ins().Init();  // let go of this test's host
    engine::Application::SetHeadless(false);
    engine::Application::SetDataPath(dataPath_);
    engine::Application::SetSystemLanguage(language_);
    engine::Time::timeScale = 1.0f;
    RecordFixture::TearDown();
  }

  template <class T>
  T* Dlg(DlgId id) const {
    return ui->GetDlg<T>(id);
  }
  bool Shown(DlgId id) const {
    BaseDlg* dlg = ui->GetDlg<BaseDlg>(id);
    return dlg && dlg->gameObject()->activeSelf();
  }
  engine::GameObject* Object(DlgId id, const std::string& name) const {
    return ui->GetDlg<BaseDlg>(id)->gameObject()->FindDeep(name, true);
  }
  std::string TextOf(DlgId id, const std::string& name) const {
    engine::GameObject* object = Object(id, name);
    engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "(no text " + name + ")";
  }
  // Presses a shown button as the player would; false when it is not there to press.
  bool Press(DlgId id, const std::string& name) {
    engine::GameObject* button = Object(id, name);
    if (!button || !button->activeInHierarchy()) return false;
    button->GetComponent<engine::Button>()->Press();
    return true;
  }
  // The analytics events of that name sent so far, their attributes parsed.
  std::vector<Json> Events(const std::string& name) const {
    std::vector<Json> found;
    for (const auto& e : host->events())
      if (e.event == name) found.push_back(Json::parse(e.attribute));
    return found;
  }
  // Their attribute texts, exactly as sent.
  std::vector<std::string> Attributes(const std::string& name) const {
    std::vector<std::string> found;
    for (const auto& e : host->events())
      if (e.event == name) found.push_back(e.attribute);
    return found;
  }

  std::shared_ptr<engine::HostStandIn> host;
  ConfigManager* config = nullptr;
  UIMgr* ui = nullptr;

 private:
  void BuildUiRoot() {
    engine::GameObject* root = engine::GameObject::Create<engine::RectTransform>("UIRoot");
    root->SetActive(false);
    root->AddComponent<engine::Canvas>();
    ui = root->AddComponent<UIMgr>();
    for (auto [field, name] : {std::pair{&ui->_layerRoot, "LayerRoot"}, std::pair{&ui->_dlgRoot, "DlgRoot"}}) {
      engine::GameObject* node = engine::GameObject::Create<engine::RectTransform>(name, root);
      static_cast<engine::RectTransform*>(node->transform())->Stretch();
      *field = node;
    }
    root->SetActive(true);
  }

  std::string dataPath_;
  engine::SystemLanguage language_ = engine::SystemLanguage::Unknown;
};
