// Pictures of the workshop as drawn offscreen, kept in the build folder (screenshots/) for looking them
// over: the full grid under the turning knife, a drag in progress, and a merge with coins flying.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "content/builders/workshop/WorkshopStage.h"
#include "engine/platform/Window.h"
#include "engine/render/Light.h"
#include "engine/ui/Texture.h"
#include "support/OffscreenWindow.h"
#include "support/WorkshopFixture.h"

namespace {

// Each test starts from the same well-filled workshop and looks for a telling colour in a band of
// the picture where the thing under test should be.
class MainLayerBuilderTest : public WorkshopFixture {
 protected:
  void SetUp() override {
    const char* whyNot = "";
    window = OpenOffscreenWindow(&whyNot);
    if (!window) GTEST_SKIP() << whyNot;
    WorkshopFixture::SetUp();
    engine::Screen::SetSize(engine::Window::kDefaultWidth, engine::Window::kDefaultHeight);
    engine::GameObject::Create("Sun")->AddComponent<engine::Light>()->transform()->SetLocalEulerAngles({50, -30, 0});
    WorkshopStage::Build();
    AppData& data = AppData::Instance();
    // One knife level per slot, counted from 0, with -1 for an empty one. The pairs matter to the
    // tests: slots 5 and 6 both hold level 9 for the drag, slots 9 and 10 both hold level 7 for
    // the merge.
    data.scabbardIds = {12, 11, 11, -1, 10, 9, 9, -1, 8, 7, 7, 5};
    data.curMaxKnifeLevel = 12;
    data.curKnife = 12;
    data.playerLevel = 9;
    data.curLevelExp = 3000;
    data.coinCount = 1234567;
    data.diamonds = 57;
    data.curQuickTime = 600;
    // With these steps listed as done, no tutorial overlay darkens the pictures or lifts a
    // control.
    data.completeGuids = {GuideId::None,     GuideId::StartBtn,     GuideId::PointerTwo, GuideId::Skill,
                          GuideId::PlayGame, GuideId::SynthesisBtn, GuideId::Synthesis};
    // The data must be filled in before this, so that the workshop opens with it; the frames after
    // it let the screen settle.
    Show();
    Frames(60);
  }
  void TearDown() override {
    // A skipped test never reached the base SetUp, so there is nothing of it to tear down.
    if (!window) return;
    WorkshopFixture::TearDown();
    window.reset();
  }
  std::shared_ptr<engine::Texture> Shoot(const std::string& name) { return ::Shoot(*window, name); }
  // Share of the pixels between two heights (fractions of the picture from its top) that pass test.
  static float Share(const engine::Texture& picture, float top, float bottom,
                     const std::function<bool(glm::vec4)>& test) {
    // The upper row is included and the lower one is not: at a height of 1920, 0.36 to 0.63 covers
    // rows 691 to 1208. The share is of the band, not of the whole picture, and the band must hold
    // at least one row.
    int hits = 0, all = 0;
    for (int y = int(top * float(picture.height())); y < int(bottom * float(picture.height())); ++y)
      for (int x = 0; x < picture.width(); ++x, ++all) hits += test(picture.PixelAt(x, y)) ? 1 : 0;
    return float(hits) / float(all);
  }
  // The upper limit on green keeps yellow out: (1.0, 0.7, 0.2) passes, while (1.0, 0.9, 0.2)
  // counts as Yellowish instead.
  static bool Orange(glm::vec4 c) { return c.r > 0.9f && c.g > 0.55f && c.g < 0.85f && c.b < 0.35f; }
  static bool Gold(glm::vec4 c) { return c.r > 0.8f && c.g > 0.6f && c.b < 0.4f; }
  static bool Yellowish(glm::vec4 c) { return c.r > 0.85f && c.g > 0.8f && c.b < 0.55f; }
  // One channel over its limit is enough, since the backdrop stays below all three.
  static bool NotBackdrop(glm::vec4 c) { return c.r > 0.3f || c.g > 0.35f || c.b > 0.6f; }

  std::unique_ptr<engine::Window> window;
};

TEST_F(MainLayerBuilderTest, TheFullWorkshop) {
  auto picture = Shoot("Workshop");
  ASSERT_TRUE(picture);
  EXPECT_GT(Share(*picture, 0.83f, 0.95f, Orange), 0.08f) << "the buy button";
  EXPECT_GT(Share(*picture, 0.20f, 0.32f, NotBackdrop), 0.03f) << "the knife display's knife and its pedestal";
  EXPECT_GT(Share(*picture, 0.36f, 0.63f, Orange), 0.005f) << "the level badges of the slots";
}

TEST_F(MainLayerBuilderTest, ADragInProgress) {
  const glm::vec2 from = static_cast<engine::RectTransform*>(Slot(5)->transform())->screenRect().center();
  engine::Input::QueuePointer({engine::PointerEvent::Type::Down, from});
  Frames(1);
  // The pointer is moved but not released, so the picture is taken with the knife still held and
  // the matching slot framed.
  engine::Input::QueuePointer({engine::PointerEvent::Type::Move, from + glm::vec2(60.0f, -90.0f)});
  Frames(20);
  auto picture = Shoot("WorkshopDrag");
  ASSERT_TRUE(picture);
  EXPECT_GT(Share(*picture, 0.36f, 0.63f, Yellowish), 0.002f) << "the frame of the other level-9 slot";
  // Lets go and runs a frame to deliver it, so the drag does not stay open after the test.
  engine::Input::QueuePointer({engine::PointerEvent::Type::Up, from + glm::vec2(60.0f, -90.0f)});
  Frames(1);
}

TEST_F(MainLayerBuilderTest, AMergeAndCoinsFlying) {
  Drag(Slot(9)->gameObject(), Slot(10)->gameObject());
  main->CoinCollect(5000);
  // Short enough to catch the coins in the air, before they have been gathered in.
  Frames(12);
  auto picture = Shoot("WorkshopMerge");
  ASSERT_TRUE(picture);
  EXPECT_GT(Share(*picture, 0.30f, 0.70f, Gold), 0.004f) << "the coins bursting out";
}

}  // namespace
