/*
 * Draws real interface frames into an offscreen window and checks the result by colour and by
 * cost. Tests build canvases through the fixture; Picture runs one frame, captures the window to a
 * PNG and loads it back, and At turns a canvas point into a pixel of it. The last test counts draw
 * calls and memory allocations instead of looking at pixels. Where no offscreen window can be
 * opened, the tests are skipped.
 */
#include "engine/ui/UiRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture.h"
#include "support/AllocationCounter.h"
#include "support/OffscreenWindow.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

class UiRendererTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    const char* whyNot = "";
    window = OpenOffscreenWindow(&whyNot);
    // A skip in SetUp keeps the test body from running, but TearDown still runs, then with a null
    // window.
    if (!window) GTEST_SKIP() << whyNot;
  }
  void TearDown() override {
    // The engine lets go of its objects while the window still exists; the window goes after them.
    Engine::Reset();
    window.reset();
    UiFixture::TearDown();
  }
  // Draws a frame and reads it back.
  std::shared_ptr<Texture> Picture() {
    Frames(1);
    TempFolder folder;
    auto path = std::filesystem::path(folder.path()) / "kw_ui_pass.png";
    EXPECT_TRUE(window->CaptureNow(path.string()));
    return Texture::Load(path.string());
  }
  // The colour at a point of the canvas plane (the 540 x 960 view shows it at half size).
  static glm::vec4 At(const Texture& picture, glm::vec2 canvasPoint) {
    // Canvas points count from the centre with y up, picture rows from the top. Point (0, 400)
    // becomes (540, 1360), halved (270, 680), which is row 960 - 1 - 680 = 279.
    glm::vec2 s = (canvasPoint + glm::vec2(540, 960)) * 0.5f;
    return picture.PixelAt(int(s.x), picture.height() - 1 - int(s.y));
  }
  std::unique_ptr<Window> window;
};

void ExpectColor(glm::vec4 actual, glm::vec4 expected, const char* what) {
  // Compares red, green and blue only. The tolerance of 0.02 is about 5 steps of 255, room for
  // rounding in blending and capture.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 0.02f) << what << " channel " << i;
}

TEST_F(UiRendererTest, DrawsGraphicsInOrderWithClippingAndGroupAlpha) {
  GameObject* root = MakeCanvas()->gameObject();
  MakeImage("Back", root, {1080, 1920})->color = {1, 0, 0, 1};
  GameObject* view = MakeRect("View", root, {400, 400}, {0, 400})->gameObject();
  view->AddComponent<RectMask2D>();
  // The view spans y 200 to 600 and this image, centred in it, -200 to 1000. The point (0, 700)
  // checked below is thus inside the image but outside the mask.
  MakeImage("Long", view, {200, 1200})->color = {0, 1, 0, 1};
  Image* faded = MakeImage("Faded", root, {300, 300}, {0, -400});
  faded->color = {0, 0, 1, 1};
  faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Canvas* overlay = MakeCanvas("Overlay", 1);
  MakeImage("OnTop", overlay->gameObject(), {100, 100}, {400, 0})->color = {1, 1, 1, 1};

  auto picture = Picture();
  ASSERT_TRUE(picture);
  ExpectColor(At(*picture, {-400, 0}), {1, 0, 0, 1}, "background");
  ExpectColor(At(*picture, {0, 400}), {0, 1, 0, 1}, "inside the mask");
  ExpectColor(At(*picture, {0, 700}), {1, 0, 0, 1}, "clipped above the mask");
  // Half of blue plus the remaining half of red gives (0.5, 0, 0.5).
  ExpectColor(At(*picture, {0, -400}), {0.5f, 0, 0.5f, 1}, "half-faded blue over red");
  ExpectColor(At(*picture, {400, 0}), {1, 1, 1, 1}, "the higher canvas on top");
}

TEST_F(UiRendererTest, DrawsTextInItsColour) {
  if (!Font::available()) GTEST_SKIP() << "no interface font";
  GameObject* root = MakeCanvas()->gameObject();
  MakeImage("Back", root, {1080, 1920})->color = {0, 0, 0, 1};
  Text* label = MakeRect("Label", root, {600, 300})->gameObject()->AddComponent<Text>();
  // Solid squares fill many pixels with the full colour, whatever the font's letters look like.
  label->text = "■■■";
  label->fontSize = 120;
  label->color = {1, 1, 0, 1};
  auto picture = Picture();
  ASSERT_TRUE(picture);
  int yellow = 0;
  for (int y = 0; y < picture->height(); ++y)
    for (int x = 0; x < picture->width(); ++x) {
      glm::vec4 p = picture->PixelAt(x, y);
      // Edge pixels blended with the black background miss these limits, so only solid yellow
      // counts.
      if (p.r > 0.9f && p.g > 0.9f && p.b < 0.1f) ++yellow;
    }
  EXPECT_GT(yellow, 500) << "the squares are drawn";
}

// Pictures of their own (as the content's sprites are) packed into the atlas: how many there are does not
// change how many draw calls the interface takes, and a frame where nothing changes allocates nothing.
TEST_F(UiRendererTest, SpritesShareDrawCallsAndASteadyFrameDoesNotAllocate) {
  GameObject* root = MakeCanvas()->gameObject();
  MakeImage("Back", root, {1080, 1920})->color = {0, 0, 0, 1};
  Text* label = MakeRect("Label", root, {600, 100}, {0, 800})->gameObject()->AddComponent<Text>();
  label->text = "12.5K";
  auto addSprites = [&](int from, int count) {
    for (int i = from; i < from + count; ++i) {
      // Wraps past 255, as 40 + 31 * 7 = 257 becomes 1, yet the 64 shades all differ, so each
      // sprite has its own pixels.
      uint8_t shade = uint8_t(40 + i * 7);
      auto sprite = Sprite::FromPixels("Icon" + std::to_string(i), 32, 32, std::vector<uint8_t>(32 * 32 * 4, shade));
      // Sixteen to a row, 64 apart and 60 wide, so none overlap: i = 17 lands at (-416, 64).
      MakeImage("Icon", root, {60, 60}, {-480.0f + float(i % 16) * 64.0f, float(i / 16) * 64.0f})->sprite = sprite;
    }
  };
  addSprites(0, 8);
  // The count is read after a few frames, when the work of first showing the new sprites is over.
  Frames(3);
  int fewSprites = UiRenderer::drawCalls();
  addSprites(8, 56);
  Frames(3);
  EXPECT_EQ(UiRenderer::drawCalls(), fewSprites) << "64 pictures draw in the calls 8 took";
  EXPECT_LE(fewSprites, 2);

  // Only the difference over one frame matters, since the counter also holds everything allocated
  // before it.
  long before = AllocationCounter::count();
  Frames(1);
  EXPECT_EQ(AllocationCounter::count() - before, 0) << "a steady frame allocates nothing";
}

}  // namespace
