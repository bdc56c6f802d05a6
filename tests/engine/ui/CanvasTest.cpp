/*
 * Checks how a canvas fits its reference resolution to the game view, how points convert between
 * screen, canvas and world, and in which order root canvases are listed. Scale and size are read
 * after UpdateCanvases, which has to run once the view or the match value has changed.
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"

using namespace engine;

namespace {

using CanvasTest = UiFixture;

TEST_F(CanvasTest, ScalesTheReferenceResolutionToTheGameView) {
  struct Case {
    int width, height;
    float match;
    float scale;
  };
  const Case cases[] = {
      {1080, 1920, 0.5f, 1.0f},
      {540, 960, 0.5f, 0.5f},
      {2160, 3840, 0.0f, 2.0f},
      {1080, 960, 0.0f, 1.0f},             // matching the width
      {1080, 960, 1.0f, 0.5f},             // matching the height
      {1080, 960, 0.5f, std::sqrt(0.5f)},  // halfway, in log space
  };
  Canvas* canvas = MakeCanvas();
  for (const Case& c : cases) {
    Screen::SetSize(c.width, c.height);
    canvas->matchWidthOrHeight = c.match;
    Canvas::UpdateCanvases();
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.width << "x" << c.height << " match " << c.match;
    EXPECT_NEAR(canvas->size().x * canvas->scaleFactor(), float(c.width), 1e-2f) << "root covers the view";
    EXPECT_NEAR(canvas->size().y * canvas->scaleFactor(), float(c.height), 1e-2f);
  }
}

TEST_F(CanvasTest, ConvertsBetweenScreenCanvasAndWorld) {
  Screen::SetSize(540, 960);
  Canvas* canvas = MakeCanvas();
  Canvas::UpdateCanvases();
  glm::vec2 centre = canvas->CanvasToScreen({0, 0});
  EXPECT_FLOAT_EQ(centre.x, 270);
  EXPECT_FLOAT_EQ(centre.y, 480);
  // Canvas points count from the centre and screen points from the lower left corner. At scale 0.5
  // the corner is 270 / 0.5 = 540 left of the centre and 960 below it.
  glm::vec2 p = canvas->ScreenToCanvas({0, 0});
  EXPECT_FLOAT_EQ(p.x, -540);
  EXPECT_FLOAT_EQ(p.y, -960);
  glm::vec2 s = canvas->WorldToScreen({1.0f, 1.0f, 0.0f});  // 100 reference pixels right and up
  EXPECT_FLOAT_EQ(s.x, 270 + 50);
  EXPECT_FLOAT_EQ(s.y, 480 + 50);
}

TEST_F(CanvasTest, RootCanvasesGoBySortingOrderThenByAge) {
  // Made first but listed last, so age decides only between equal sorting orders.
  Canvas* top = MakeCanvas("Top", 5);
  Canvas* first = MakeCanvas("First", 0);
  Canvas* second = MakeCanvas("Second", 0);
  Canvas* nested = GameObject::Create<RectTransform>("Nested", first->gameObject())->AddComponent<Canvas>();
  auto roots = Canvas::RootCanvases();
  EXPECT_EQ(roots, (std::vector<Canvas*>{first, second, top}));
  EXPECT_FALSE(nested->isRootCanvas());
}

}  // namespace
