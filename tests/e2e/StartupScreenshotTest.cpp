// Offscreen pictures of the start-up: the loading screen and then the main layer must show what they
// draw, not an empty frame.
#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <cstdint>
#include <functional>
#include <string>

#include "GameSession.h"
#include "TempFolder.h"
#include "support/PictureColours.h"

namespace {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;

  // Pixels passing test inside the band of rows from top to bottom (fractions of the height, 0 at the top).
  int Count(float top, float bottom, const std::function<bool(int, int, int)>& test) const {
    int hits = 0;
    for (int y = int(top * float(height)); y < int(bottom * float(height)); ++y)
      for (int x = 0; x < width; ++x) {
        const unsigned char* p = &rgb[size_t(y * width + x) * 3];
        if (test(p[0], p[1], p[2])) ++hits;
      }
    return hits;
  }
  size_t Colours() const {
    return DistinctColours(width, height, [this](int x, int y) {
      const unsigned char* p = &rgb[size_t(y * width + x) * 3];
      return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    });
  }
};

bool White(int r, int g, int b) { return r > 230 && g > 230 && b > 230; }
bool Gold(int r, int g, int b) { return r > 200 && g > 150 && b < 110; }
bool Orange(int r, int g, int b) { return r > 230 && g > 140 && g < 215 && b < 90; }
bool Green(int r, int g, int b) { return g > 150 && r < 150 && b < 110; }

// Runs the game in a window on the offscreen video driver for that many fixed frames and takes the
// picture; false when this machine has no offscreen display (the game then goes on headless).
bool Shoot(int frames, Picture& picture) {
  TempFolder folder;
  std::string png = folder.path() + "/shot.png";
  GameSession game(folder.path() + "/data", {"--lang", "en"}, GameSession::Tutorial::NotStarted,
                   GameSession::Screen::Offscreen);
  game.Send({{"cmd", "frames"}, {"n", frames}});
  GameSession::Json shot = game.Send({{"cmd", "screenshot"}, {"path", png}});
  EXPECT_EQ(game.Quit(), 0);
  if (shot.contains("error")) return false;
  int channels = 0;
  unsigned char* pixels = stbi_load(png.c_str(), &picture.width, &picture.height, &channels, 3);
  EXPECT_NE(pixels, nullptr) << "no picture at " << png;
  if (pixels) picture.rgb.assign(pixels, pixels + size_t(picture.width * picture.height * 3));
  stbi_image_free(pixels);
  return true;
}

TEST(StartupScreenshot, LoadingScreenShowsTheLogoTheBarAndThePercentage) {
  Picture shot;
  if (!Shoot(100, shot)) GTEST_SKIP() << "no offscreen display here";
  ASSERT_FALSE(shot.rgb.empty());
  EXPECT_GT(shot.Colours(), 500u) << "not a flat frame";
  EXPECT_GT(shot.Count(0.2f, 0.55f, Gold), 2000) << "the logo's golden letters and blade";
  EXPECT_GT(shot.Count(0.76f, 0.80f, White), 100) << "the percentage";
  EXPECT_GT(shot.Count(0.81f, 0.85f, Green), 5000) << "the filled bar";
}

// A new player's first look at the main screen: the start step darkens everything but the start button.
TEST(StartupScreenshot, ANewPlayerSeesTheStartButtonAloneOverTheDarkenedWorkshop) {
  Picture shot;
  if (!Shoot(220, shot)) GTEST_SKIP() << "no offscreen display here";
  ASSERT_FALSE(shot.rgb.empty());
  EXPECT_GT(shot.Colours(), 100u) << "not a flat frame";
  EXPECT_LT(shot.Count(0.2f, 0.55f, Gold), 2000) << "the loading screen's logo is gone";
  EXPECT_GT(shot.Count(0.84f, 0.95f, Green), 3000) << "the start button, lifted above the darkening";
  EXPECT_LT(shot.Count(0.84f, 0.95f, Orange), 2500) << "the buy button, under it (lit, it alone is over 5000)";
}

}  // namespace
