// Offscreen pictures of each tutorial step over the workshop, and of the tip dialog, in both languages, kept
// in the build folder (screenshots/Guide*.png) for looking them over.
#include <gtest/gtest.h>

#include <functional>

#include "content/builders/workshop/WorkshopStage.h"
#include "engine/platform/Window.h"
#include "engine/render/Light.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Texture.h"
#include "game/config/LocalizationManager.h"
#include "game/core/DynamicData.h"
#include "support/OffscreenWindow.h"
#include "support/WorkshopFixture.h"

namespace {

// Plays the steps in the order a new player meets them and judges each picture by the share of
// pixels in a telling colour, so small layout changes pass while a missing overlay or hand does
// not.
class GuideStepsLookTest : public WorkshopFixture, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    const char* whyNot = "";
    window = OpenOffscreenWindow(&whyNot);
    if (!window) GTEST_SKIP() << whyNot;
    WorkshopFixture::SetUp();
    AppData::Instance().completeGuids = {GuideId::None};  // a new player, who meets every step
    engine::Screen::SetSize(engine::Window::kDefaultWidth, engine::Window::kDefaultHeight);
    engine::GameObject::Create("Sun")->AddComponent<engine::Light>()->transform()->SetLocalEulerAngles({50, -30, 0});
    WorkshopStage::Build();
    if (!GetParam()) {
      LocalizationManager* texts = LocalizationManager::Instance();
      texts->language = engine::SystemLanguage::ChineseSimplified;
      texts->isEnglish = false;
    }
    DynamicData::Instance().isGuideSkilling = false;
    withTutorial = true;
  }
  void TearDown() override {
    // The window is opened before WorkshopFixture is set up, so a skipped test has no base state
    // to tear down and must leave here.
    if (!window) return;
    WorkshopFixture::TearDown();
    window.reset();
  }
  // Keeps the two language runs from overwriting each other's pictures: GuideSkill becomes
  // GuideSkill_en or GuideSkill_zh.
  std::string Name(const std::string& what) const { return what + (GetParam() ? "_en" : "_zh"); }
  std::shared_ptr<engine::Texture> Shoot(const std::string& what) { return ::Shoot(*window, Name(what)); }
  void Raise(EventKey key) { EventManager::Instance()->TriggerEvent(key); }
  // Share of the picture's pixels that pass test.
  static float Share(const engine::Texture& picture, const std::function<bool(glm::vec4)>& test) {
    int hits = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) hits += test(picture.PixelAt(x, y)) ? 1 : 0;
    return float(hits) / float(picture.width() * picture.height());
  }
  // The limits widen towards blue, so a dark navy such as (0.1, 0.1, 0.25) counts as darkened
  // while (0.1, 0.1, 0.35) does not.
  static bool Dark(glm::vec4 c) { return c.r < 0.12f && c.g < 0.16f && c.b < 0.3f; }
  // Near white in all three channels; the hand is small, so the tests ask for only 0.2 percent of
  // the picture.
  static bool Glove(glm::vec4 c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.88f; }

  std::unique_ptr<engine::Window> window;
};

TEST_P(GuideStepsLookTest, TheStepsOverTheWorkshop) {
  Show();
  // Leaves time for the step's half-second fade to finish before the picture is taken.
  Seconds(1.2f);
  auto start = Shoot("GuideStartBtn");
  ASSERT_TRUE(start);
  EXPECT_GT(Share(*start, Dark), 0.5f) << "the workshop under the darkening";
  EXPECT_GT(Share(*start, Glove), 0.002f) << "the pointing hand";

  LayerObject("StartBtn")->GetComponent<engine::Button>()->Press();
  // The press finishes the start step, but no run is played here, so PlayGame is entered as done
  // by hand before the buy step is raised.
  AppData::Instance().completeGuids.push_back(GuideId::PlayGame);
  Raise(EventKey::GuideSynthesisBtn);
  Seconds(1.2f);
  EXPECT_GT(Share(*Shoot("GuideSynthesisBtn"), Dark), 0.4f);

  // No event is raised for the next step: pressing the buy button has to bring up the hand on the
  // grid by itself.
  LayerObject("PlaneBtn")->GetComponent<engine::Button>()->Press();
  Seconds(1.2f);
  EXPECT_GT(Share(*Shoot("GuideSynthesisPlane"), Glove), 0.002f) << "the hand on the grid";
  main->gameObject()->SetActive(false);  // puts the lifted controls back
  main->gameObject()->SetActive(true);
  Frames(2);

  Raise(EventKey::EventPointTwo);
  Frames(2);
  // This picture is only for looking over; no share is checked on it.
  Shoot("GuidePointRwo");
  engine::PointerEventData press;
  // The shooting area answers to the pointer going down, not to a button press. Ending this step
  // first keeps it out of the skill picture.
  LayerObject("ShootArea")->GetComponent<engine::EventTrigger>()->OnPointerDown(press);
  Frames(2);

  Raise(EventKey::GuideSkill);
  Frames(3);
  EXPECT_GT(Share(*Shoot("GuideSkill"), Dark), 0.4f);
}

TEST_P(GuideStepsLookTest, TheTipDialog) {
  Show();
  // Opens the dialog directly through the interface manager, so no tutorial step has to be reached
  // first.
  ui->ShowDlg(DlgGuideTip);
  Seconds(0.5f);
  auto picture = Shoot("GuideTipDlg");
  ASSERT_TRUE(picture);
  // A warm, nearly white colour, with the blue limit lowest; it must fill at least a twentieth of
  // the picture.
  EXPECT_GT(Share(*picture, [](glm::vec4 c) { return c.r > 0.9f && c.g > 0.85f && c.b > 0.75f; }), 0.05f)
      << "the light panel";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, GuideStepsLookTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "English" : "Chinese"; });

}  // namespace
