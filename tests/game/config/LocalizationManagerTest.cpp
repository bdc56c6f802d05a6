#include "game/config/LocalizationManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "game/core/EventManager.h"
#include "support/EngineFixture.h"

namespace {

using engine::SystemLanguage;

class LocalizationManagerTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    language_ = engine::Application::systemLanguage();
    engine::Application::SetSystemLanguage(SystemLanguage::ChineseSimplified);
    table.ReSetData({"Key", "ChineseSimplified", "English"}, {{"Stage", "关卡", "Stage"}});
    manager = engine::GameObject::Create("LocalizationManager")->AddComponent<LocalizationManager>();
    manager->languageConfig = &table;
  }
  void TearDown() override {
    engine::Application::SetSystemLanguage(language_);
    EngineFixture::TearDown();
  }

  LanguageConfig table;
  LocalizationManager* manager = nullptr;

 private:
  SystemLanguage language_ = SystemLanguage::Unknown;
};

class Listener : public engine::Component {
 public:
  void OnChange() { ++changes; }
  int changes = 0;
};

TEST_F(LocalizationManagerTest, StartsInTheDeviceLanguageAndLogsLookups) {
  EXPECT_EQ(LocalizationManager::Instance(), manager);
  EXPECT_EQ(manager->language, SystemLanguage::ChineseSimplified);
  EXPECT_EQ(manager->GetString("Stage"), "关卡");
  EXPECT_TRUE(LoggedContaining("Stage")) << "the lookup is logged";
  EXPECT_TRUE(LoggedContaining("ChineseSimplified"));
}

TEST_F(LocalizationManagerTest, ChangeLanguageSwitchesTextsAndRaisesTheEvent) {
  auto* events = engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
  auto* listener = engine::GameObject::Create("listener")->AddComponent<Listener>();
  events->AddEvent(EventKey::EventLanguageChange, EventManager::CallBack::Of(listener, &Listener::OnChange));
  manager->ChangeLanguage(SystemLanguage::English);
  EXPECT_EQ(listener->changes, 1);
  EXPECT_EQ(manager->GetString("Stage"), "Stage");
}

TEST_F(LocalizationManagerTest, TextsSetFromCodeFollowTheRunLanguage) {
  EXPECT_EQ(manager->GetString("Stage"), "关卡");
  EXPECT_EQ(LocalizationManager::GetRunString("Stage"), "Stage");
}

TEST_F(LocalizationManagerTest, WithoutTableOrColumnTextsAreEmpty) {
  manager->ChangeLanguage(SystemLanguage::French);  // no event manager: nothing to tell
  EXPECT_EQ(manager->GetString("Stage"), "");
  manager->languageConfig = nullptr;
  EXPECT_EQ(manager->GetString("Stage"), "");
}

}  // namespace
