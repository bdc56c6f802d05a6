/*
 * Renders one panel and reads pixels back to check the banded pattern of a material. The panel's
 * renderer and the tests share the material through look, so a field changed there shows in the
 * next picture without touching the scene. BandShare and Middle each take a picture of their own
 * and measure it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "support/OffscreenWindow.h"

namespace {

using namespace engine;

// A flat unlit panel filling the view with a banded pattern: the bands show and move with the offset.
class MaterialPatternTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* whyNot = "";
    window = OpenOffscreenWindow(&whyNot);
    if (!window) GTEST_SKIP() << whyNot;
    Engine::Reset();
    GameObject* camera = GameObject::Create("Main Camera");
    camera->transform()->localPosition = {0.0f, 0.0f, -3.0f};
    camera->AddComponent<Camera>()->clearFlags = Camera::ClearFlags::SolidColor;
    look = std::make_shared<Material>(Material::Unlit({0.2f, 0.4f, 0.9f, 1.0f}));
    // Fog would shift the colours that the pixel checks compare.
    look->fog = false;
    GameObject* panel = GameObject::Create("Panel");
    // The front face is 2.95 units from the camera. With a 60 degree field the view is about 3.4
    // units high there, so the 6 x 6 face covers it.
    panel->AddComponent<MeshRenderer>(std::make_shared<Mesh>(Primitives::Box({6.0f, 6.0f, 0.1f})), look);
  }
  void TearDown() override {
    // After a skipped SetUp there is no scene to reset. Otherwise the scene goes here, while the
    // window still exists.
    if (window) Engine::Reset();
  }
  // Shares of the column down the middle that show the band colour.
  float BandShare(const std::string& name) {
    auto picture = Shoot(*window, name);
    int band = 0, rows = 0;
    // Samples every fourth row. The panel's red is 0.2 and the band's 1.0, so 0.6 lies midway
    // between them.
    for (int y = 0; y < picture->height(); y += 4, ++rows)
      band += picture->PixelAt(picture->width() / 2, y).r > 0.6f ? 1 : 0;
    return float(band) / float(rows);
  }
  glm::vec4 Middle(const std::string& name) {
    auto picture = Shoot(*window, name);
    return picture->PixelAt(picture->width() / 2, picture->height() / 2);
  }

  // Declared before look, so it is destroyed after it.
  std::unique_ptr<Window> window;
  std::shared_ptr<Material> look;
};

TEST_F(MaterialPatternTest, BandsShowOnlyWithAPatternAndScrollWithTheOffset) {
  Engine::Frame(1.0f / 60.0f);
  EXPECT_EQ(BandShare("PatternNone"), 0.0f);
  // The bands repeat 2 times per unit of offset, so 1 / 2 = 0.5 is a whole period and 0.25 half of
  // one.
  look->pattern = 2.0f;
  look->patternColor = {1.0f, 0.9f, 0.3f, 1.0f};
  Engine::Frame(1.0f / 60.0f);
  const float share = BandShare("PatternBands");
  EXPECT_GT(share, 0.15f);
  EXPECT_LT(share, 0.6f);
  const glm::vec4 before = Middle("PatternAt0");
  look->mainTextureOffset = {0.0f, 0.25f};  // half a band on
  Engine::Frame(1.0f / 60.0f);
  EXPECT_NE(Middle("PatternMoved"), before);
  look->mainTextureOffset = {0.0f, 0.5f};  // a whole band on: the same picture again
  Engine::Frame(1.0f / 60.0f);
  const glm::vec4 again = Middle("PatternAgain");
  // Compared with a small tolerance, since the shifted pattern is computed from other numbers and
  // may round differently.
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(again[k], before[k], 0.02f) << k;
}

}  // namespace
