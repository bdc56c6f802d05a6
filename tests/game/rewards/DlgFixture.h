#pragma once
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/HostStandIn.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/config/ConfigManager.h"
#include "game/config/LocalizationManager.h"
#include "game/core/EventManager.h"
#include "game/sdk/AndroidSDKControll.h"
#include "game/sdk/SDKTool.h"
#include "support/RecordFixture.h"

// A dialog made from its real template on a canvas, with the language sheet, the analytics and advert host
// stand-in and a fresh player record; no dialog manager and no main screen, so rewards are credited at once.
class DlgFixture : public RecordFixture {
 protected:
  void SetUp() override {
    RecordFixture::SetUp();
    oldDataPath_ = engine::Application::dataPath();
    engine::Application::SetDataPath(dir.string());
    engine::Application::SetHeadless(true);
    engine::EventSystem::Reset();
    host = std::make_shared<engine::HostStandIn>();
    engine::NativeBridge::Register(host);
    engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
    sdk = engine::GameObject::Create(SDKTool::kObjectName)->AddComponent<SDKTool>();
    auto* config = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
    engine::GameObject* localization = engine::GameObject::Create("LocalizationManager");
    localization->SetActive(false);
    language = localization->AddComponent<LocalizationManager>();
    language->languageConfig = &config->languageConfig;
    localization->SetActive(true);
    language->ChangeLanguage(engine::SystemLanguage::English);  // after Awake, which takes the device's
    language->isEnglish = true;
    root = engine::GameObject::Create<engine::RectTransform>("UIMgr");
    root->AddComponent<engine::Canvas>();
  }
  void TearDown() override {
    engine::NativeBridge::Register(std::make_shared<engine::HostStandIn>());
    SDK::AndroidSDKControll::Ins().Init();  // let go of this test's host
    engine::Application::SetHeadless(false);
    engine::Application::SetDataPath(oldDataPath_);
    engine::Time::timeScale = 1.0f;
    RecordFixture::TearDown();
  }

  // The dialog's template made under the canvas (inactive, as the dialog manager keeps it until shown).
  template <class T>
  T* Make(const std::string& className) {
    engine::GameObject* object = engine::Resources::Instantiate("Prefabs/UIs/Dlgs/" + className, root);
    object->SetActive(false);
    return object->GetComponent<T>();
  }
  template <class T>
  T* Open(const std::string& className) {
    T* dlg = Make<T>(className);
    dlg->OnShow();
    return dlg;
  }
  // Presses the button of that name under the dialog as the player would.
  static void Press(BaseDlg* dlg, const std::string& name) {
    engine::GameObject* button = dlg->gameObject()->FindDeep(name, true);
    ASSERT_NE(button, nullptr) << name;
    button->GetComponent<engine::Button>()->Press();
  }
  // Presses an advert button; the host answers the advert a frame later.
  void PressForAdvert(BaseDlg* dlg, const std::string& name, bool watched) {
    host->SetAdResult(watched);
    Press(dlg, name);
    Frames(2);
  }
  static AppData& data() { return AppData::Instance(); }
  size_t EventCount(const std::string& name) const {
    size_t count = 0;
    for (const auto& e : host->events()) count += e.event == name;
    return count;
  }

  std::shared_ptr<engine::HostStandIn> host;
  SDKTool* sdk = nullptr;
  LocalizationManager* language = nullptr;
  engine::GameObject* root = nullptr;

 private:
  std::string oldDataPath_;
};
