// Pictures of the knife display alone, as drawn offscreen and kept in the build folder (screenshots/):
// at either end of its swing and in the middle, each knife must stand out from the backdrop about as
// much as it does face on, never shrinking to a line seen edge-on.
#include "content/builders/workshop/WorkshopStage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Light.h"
#include "engine/ui/Texture.h"
#include "game/workshop/AirPortRotate.h"
#include "game/workshop/AirportMainView.h"
#include "support/EngineFixture.h"
#include "support/OffscreenWindow.h"

namespace {

constexpr float kDisplayTop = 0.05f, kDisplayBottom = 0.4f;  // of the picture from its top
constexpr float kHalfSwingSeconds = 1.3f;                    // from one end of the swing to its middle
constexpr float kStandsOut = 0.12f;                          // how far a knife pixel is from the backdrop

class WorkshopStageTest : public EngineFixture {
 protected:
  void SetUp() override {
    const char* whyNot = "";
    window = OpenOffscreenWindow(&whyNot);
    if (!window) GTEST_SKIP() << whyNot;
    EngineFixture::SetUp();
    engine::Screen::SetSize(engine::Window::kDefaultWidth, engine::Window::kDefaultHeight);
    engine::GameObject::Create("Sun")->AddComponent<engine::Light>()->transform()->SetLocalEulerAngles({50, -30, 0});
    WorkshopStage::Build();
    Frames(1);
  }
  void TearDown() override {
    if (!window) return;
    EngineFixture::TearDown();
    window.reset();
  }

  // Share of the display's pixels that differ clearly from the backdrop at the left of their row.
  float KnifeShare(const std::string& name) {
    auto picture = Shoot(*window, name);
    EXPECT_TRUE(picture);
    if (!picture) return 0.0f;
    int hits = 0, all = 0;
    for (int y = int(kDisplayTop * float(picture->height())); y < int(kDisplayBottom * float(picture->height())); ++y) {
      const glm::vec4 backdrop = picture->PixelAt(2, y);
      for (int x = 0; x < picture->width(); ++x, ++all) {
        const glm::vec4 d = glm::abs(picture->PixelAt(x, y) - backdrop);
        hits += std::max({d.r, d.g, d.b}) > kStandsOut ? 1 : 0;
      }
    }
    return float(hits) / float(all);
  }

  std::unique_ptr<engine::Window> window;
};

TEST_F(WorkshopStageTest, EveryKnifeShowsAFaceThroughoutItsSwing) {
  for (int level : {1, 15, 30}) {
    AirportMainView::Instance()->airPortRotate->SelectPlane(level);
    float least = 1.0f, most = 0.0f;
    for (const char* phase : {"a", "b", "c", "d"}) {
      const float share = KnifeShare("WorkshopDisplay" + std::to_string(level) + phase);
      least = std::min(least, share), most = std::max(most, share);
      Frames(int(kHalfSwingSeconds * 60.0f));
    }
    EXPECT_GT(least, 0.02f) << "level " << level << " hardly shows against the backdrop";
    EXPECT_GT(least, most * 0.5f) << "level " << level << " turns to a thin line";
  }
}

}  // namespace
