/*
 * Tests how the manager picks its language, looks up texts and announces a change. The fixture
 * fakes a Chinese device, creates the component and hands it a small table of its own;
 * ChangeLanguage then drives the event and both kinds of lookup. GetString reads strictly in the
 * current language, while GetRunString falls back to English.
 */
#include "game/config/LocalizationManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "game/core/DynamicData.h"
#include "game/core/EventManager.h"
#include "support/EngineFixture.h"

namespace {

using engine::SystemLanguage;

class LocalizationManagerTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    language_ = engine::Application::systemLanguage();
    // This comes before the component is added, because the manager takes its first language from
    // the device.
    engine::Application::SetSystemLanguage(SystemLanguage::ChineseSimplified);
    table.ReSetData({"Key", "ChineseSimplified", "English"}, {{"Stage", "关卡", "Stage"}});
    manager = engine::GameObject::Create("LocalizationManager")->AddComponent<LocalizationManager>();
    // The manager gets a plain pointer, so the table must live as long as it is used; the fixture
    // owns it.
    manager->languageConfig = &table;
  }
  void TearDown() override {
    engine::Application::SetSystemLanguage(language_);
    // This singleton outlives the test, so a language set here would leak into later ones.
    DynamicData::Instance().Lanauge = SystemLanguage::English;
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

// Texts set from code read in the scene's language when the sheet speaks it, else in English, so a screen
// never mixes two languages.
TEST_F(LocalizationManagerTest, TextsSetFromCodeFollowTheLanguageWhenTheSheetSpeaksIt) {
  // The sheet has no French column, so that case shows the English text.
  const std::pair<SystemLanguage, const char*> cases[] = {{SystemLanguage::ChineseSimplified, "关卡"},
                                                          {SystemLanguage::English, "Stage"},
                                                          {SystemLanguage::French, "Stage"}};
  for (const auto& [language, text] : cases) {
    manager->ChangeLanguage(language);
    EXPECT_EQ(LocalizationManager::GetRunString("Stage"), text) << engine::SystemLanguageName(language);
  }
  KnifeInfo knife;
  knife.name = "Rusty Shiv";
  EXPECT_EQ(LocalizationManager::KnifeName(knife), "Rusty Shiv") << "a name without its row shows as it is";
  // The knife's name doubles as its key in the sheet, so adding a row is enough to translate it.
  table.ReSetData({"Key", "ChineseSimplified", "English"}, {{"Rusty Shiv", "锈蚀短刀", "Rusty Shiv"}});
  manager->ChangeLanguage(SystemLanguage::ChineseSimplified);
  EXPECT_EQ(LocalizationManager::KnifeName(knife), "锈蚀短刀");
}

TEST_F(LocalizationManagerTest, WithoutTableOrColumnTextsAreEmpty) {
  manager->ChangeLanguage(SystemLanguage::French);  // no event manager: nothing to tell
  // The English text exists, yet this lookup does not borrow it.
  EXPECT_EQ(manager->GetString("Stage"), "");
  manager->languageConfig = nullptr;
  EXPECT_EQ(manager->GetString("Stage"), "");
}

}  // namespace
