#include <gtest/gtest.h>

#include "engine/platform/Letterbox.h"

using engine::Letterbox;

TEST(LetterboxTest, GameViewIsTheLargestCentredPortraitRect) {
  struct Case {
    int width, height;
    glm::ivec4 view;
  };
  const Case cases[] = {
      {540, 960, {0, 0, 540, 960}},                               // exactly 9:16
      {1080, 960, {270, 0, 540, 960}},                            // wide: bars left and right
      {540, 1200, {0, 120, 540, 960}},                            // tall: bars above and below
      {541, 960, {0, 0, 540, 960}},                               // a pixel too wide: a one pixel bar
      {1920, 1080, {656, 0, 607, 1080}}, {0, 960, {0, 0, 0, 0}},  // minimised
  };
  for (const Case& c : cases) EXPECT_EQ(Letterbox::Fit(c.width, c.height), c.view) << c.width << "x" << c.height;
}

TEST(LetterboxTest, WindowPixelsBecomeGameViewPixelsFromTheBottomLeft) {
  glm::ivec4 view = Letterbox::Fit(1080, 960);  // 270 px bars on both sides
  EXPECT_EQ(Letterbox::ToGameView({270.0f, 960.0f}, 960, view), glm::vec2(0.0f, 0.0f));
  EXPECT_EQ(Letterbox::ToGameView({280.0f, 940.0f}, 960, view), glm::vec2(10.0f, 20.0f));
  EXPECT_EQ(Letterbox::ToGameView({810.0f, 0.0f}, 960, view), glm::vec2(540.0f, 960.0f));
  EXPECT_LT(Letterbox::ToGameView({100.0f, 500.0f}, 960, view).x, 0.0f);  // on the left bar
}
