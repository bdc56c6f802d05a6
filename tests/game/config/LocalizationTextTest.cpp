/*
 * Tests a text component that swaps each #key# in its template for the text in the current
 * language. Enabling builds the text and subscribes to language changes, disabling unsubscribes,
 * and the template stays in keyStr so that the text can be rebuilt. The fixture supplies the event
 * manager, localization manager and table that this needs.
 */
#include "game/config/LocalizationText.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "game/config/LocalizationManager.h"
#include "game/core/EventManager.h"
#include "support/EngineFixture.h"

namespace {

using engine::SystemLanguage;

class LocalizationTextTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    table.ReSetData({"Key", "ChineseSimplified", "English"},
                    {{"Stage", "关卡", "Stage"}, {"A", "甲", "Alpha"}, {"B", "乙", "Beta"}});
    events = engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
    manager = engine::GameObject::Create("LocalizationManager")->AddComponent<LocalizationManager>();
    manager->languageConfig = &table;
    manager->language = SystemLanguage::English;
  }
  // A text built inactive with its template, then shown, as a scene builds it.
  LocalizationText* Show(const std::string& templateText) {
    engine::GameObject* object = engine::GameObject::Create("Label");
    // The label must be inactive while its template is set; activating it is what reads the
    // template and builds the text.
    object->SetActive(false);
    auto* label = object->AddComponent<LocalizationText>();
    label->text = templateText;
    object->SetActive(true);
    return label;
  }

  LanguageConfig table;
  EventManager* events = nullptr;
  LocalizationManager* manager = nullptr;
};

struct WalkCase {
  const char* templateText;
  const char* shown;
};

class LocalizationTextWalkTest : public LocalizationTextTest, public testing::WithParamInterface<WalkCase> {};

TEST_P(LocalizationTextWalkTest, ReplacesKeysBetweenMarks) {
  EXPECT_EQ(Show(GetParam().templateText)->text, GetParam().shown);
}

// In "#A##B#" the marks pair up in order: the second closes A and the third opens B, so the texts
// join without a gap. A key with no row gives an empty text, leaving just "!".
INSTANTIATE_TEST_SUITE_P(Cases, LocalizationTextWalkTest,
                         testing::Values(WalkCase{"plain text, 3", "plain text, 3"},
                                         WalkCase{"Level #Stage# 3", "Level Stage 3"}, WalkCase{"#A##B#", "AlphaBeta"},
                                         WalkCase{"x #Stage", "x "},         // an unclosed key is dropped
                                         WalkCase{"x ##A# y", "x Alpha y"},  // "##" keeps the empty key open
                                         WalkCase{"#Missing#!", "!"}, WalkCase{"", ""}));

TEST_F(LocalizationTextTest, FollowsTheLanguageWhileEnabled) {
  LocalizationText* label = Show("#Stage# 1");
  EXPECT_EQ(label->keyStr, "#Stage# 1");
  manager->ChangeLanguage(SystemLanguage::ChineseSimplified);
  EXPECT_EQ(label->text, "关卡 1");

  label->gameObject()->SetActive(false);
  manager->ChangeLanguage(SystemLanguage::English);
  EXPECT_EQ(label->text, "关卡 1") << "a disabled text is not rebuilt";
  // The label was the one subscriber, so the count falls to 0 when it is disabled.
  EXPECT_EQ(events->CountOf(EventKey::EventLanguageChange), 0u);
  // Enabling again starts from the template, which picks up the change missed while disabled.
  label->gameObject()->SetActive(true);
  EXPECT_EQ(label->text, "Stage 1");
}

TEST_F(LocalizationTextTest, SetTextReplacesTheTemplate) {
  LocalizationText* label = Show("#A#");
  label->SetText("#B# #A#");
  EXPECT_EQ(label->text, "Beta Alpha");
  // The change rebuilds from the new template, not from "#A#" or the text on show.
  manager->ChangeLanguage(SystemLanguage::ChineseSimplified);
  EXPECT_EQ(label->text, "乙 甲");
}

TEST_F(LocalizationTextTest, DeviceLanguageWithoutColumnShowsEmptyKeys) {
  manager->language = SystemLanguage::German;
  EXPECT_EQ(Show("#Stage# 2")->text, " 2");
}

}  // namespace
