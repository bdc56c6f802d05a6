// Offscreen pictures of the battle through the real binary: the first stage with a knife on its stand, a knife
// in flight, a smash with its burst, the boss stage, and the revive offer in both languages. Kept in
// <build>/screenshots for people to look at.
#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <cstdint>
#include <string>

#include "BattlePlayer.h"
#include "support/PictureColours.h"

namespace {

using Json = BattlePlayer::Json;

// The allowance handed to CloseColour with each expected colour, since a rendered pixel need not
// match the listed value exactly.
constexpr int kTolerance = 24;

// A screenshot of the battle as 0xRRGGBB pixels (x, y from the top left of the 540 x 960 view).
class Shot {
 public:
  // The last argument makes stb_image deliver three bytes per pixel whatever the file holds;
  // channels_ receives the file's own count, so it must not be used as the stride. A failed load
  // leaves pixels_ null.
  explicit Shot(const std::string& name) {
    std::string path = std::string(KW_SCREENSHOT_DIR) + "/" + name + ".png";
    pixels_ = stbi_load(path.c_str(), &width_, &height_, &channels_, 3);
  }
  ~Shot() { stbi_image_free(pixels_); }
  // The pixel buffer has one owner; a copy would free it a second time.
  Shot(const Shot&) = delete;
  Shot& operator=(const Shot&) = delete;

  uint32_t At(int x, int y) const {
    // A picture that failed to load, or a point outside it, reads as black, so the checks on it
    // fail instead of crashing.
    if (!pixels_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    // Rows lie one after another: in a picture 540 wide, (268, 700) is pixel 700 * 540 + 268 =
    // 378268, at byte 1134804.
    const unsigned char* p = pixels_ + size_t(y * width_ + x) * 3;
    return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
  }
  // A picture that failed to load has at most one colour, black, which is far below the thresholds
  // in the tests.
  size_t Colours() const {
    return DistinctColours(
        width_, height_, [this](int x, int y) { return At(x, y); }, 3);
  }
  bool Shows(int x, int y, uint32_t colour) const { return CloseColour(At(x, y), colour, kTolerance); }

 private:
  int width_ = 0, height_ = 0, channels_ = 0;
  unsigned char* pixels_ = nullptr;
};

constexpr uint32_t kTopBarNavy = 0x222e54;

// Finds out by trying whether pictures can be taken here. The screenshot folder must exist before
// the call, as the probe is written into it.
bool Offscreen(BattlePlayer& player) {
  Json answer = player.Send({{"cmd", "screenshot"}, {"path", std::string(KW_SCREENSHOT_DIR) + "/probe.png"}});
  return answer.value("ok", false);
}

TEST(BattleScreenshotTest, FirstStageKnifeInFlightSmashAndBossStage) {
  std::filesystem::create_directories(KW_SCREENSHOT_DIR);
  BattlePlayer player(1, "en", BattlePlayer::Display::Offscreen);
  if (!Offscreen(player)) GTEST_SKIP() << "no offscreen display here";
  player.Tap("StartBtn");
  // The press rule is always false, so this only steps frames until a knife is on the stand.
  ASSERT_TRUE(player.PlayUntil([](const Json& state) { return state["battle"]["knife"].is_object(); },
                               [](const Json&) { return false; }, 120));
  player.Frames(20);
  player.Screenshot("BattleFirstStage");
  // PlayUntil tests the state before it presses or steps, so it returns with the knife still in
  // the air.
  ASSERT_TRUE(player.PlayUntil(
      [](const Json& state) {
        return state["battle"]["knife"].is_object() && state["battle"]["knife"]["flying"].get<bool>();
      },
      BattlePlayer::Aimed, 600));
  player.Screenshot("BattleKnifeFlight");
  ASSERT_TRUE(
      player.PlayUntil([](const Json& state) { return state["dynamic"]["hitFire"] == 4; }, BattlePlayer::Aimed));
  player.Frames(4);
  player.Screenshot("BattleSmash");
  // curBatch counts from 0, so 2 is the third stage, the boss's. Waiting for isRotaing to end and
  // for a knife keeps the change of stage out of the picture.
  ASSERT_TRUE(player.PlayUntil(
      [](const Json& state) {
        return state["battle"]["curBatch"] == 2 && !state["battle"]["isRotaing"].get<bool>() &&
               state["battle"]["knife"].is_object();
      },
      BattlePlayer::Aimed));
  player.Frames(30);
  player.Screenshot("BattleBossStage");
  for (const char* name : {"BattleFirstStage", "BattleKnifeFlight", "BattleSmash", "BattleBossStage"}) {
    Shot shot(name);
    EXPECT_GT(shot.Colours(), 200u) << name;
    EXPECT_TRUE(shot.Shows(270, 60, kTopBarNavy)) << name << ": the top bar over the battle";
  }
  EXPECT_TRUE(Shot("BattleFirstStage").Shows(268, 700, 0x816092)) << "the knife stand";
}

TEST(BattleScreenshotTest, TheReviveOfferInBothLanguages) {
  std::filesystem::create_directories(KW_SCREENSHOT_DIR);
  for (const char* language : {"en", "zh"}) {
    BattlePlayer player(1, language, BattlePlayer::Display::Offscreen);
    if (!Offscreen(player)) GTEST_SKIP() << "no offscreen display here";
    player.Tap("StartBtn");
    // Pressing only when the knife aims at nothing wastes throws until the revive offer opens.
    ASSERT_TRUE(player.PlayUntil(
        [](const Json& state) {
          for (const Json& dialog : state["dialogs"])
            if (dialog == "ReliveDlg") return true;
          return false;
        },
        BattlePlayer::AimingAtNothing));
    player.Advance(2.5);
    // The language is part of the name, so the second run does not overwrite the first picture.
    std::string name = std::string("ReliveDlg_") + language;
    player.Screenshot(name);
    Shot shot(name);
    EXPECT_GT(shot.Colours(), 100u) << name;
    EXPECT_TRUE(shot.Shows(200, 200, 0xffaf79)) << name << ": the orange title ribbon";
    EXPECT_TRUE(shot.Shows(380, 310, 0xe24d25)) << name << ": the red count-down";
    EXPECT_TRUE(shot.Shows(200, 645, 0x5bc234)) << name << ": the green revive button";
    EXPECT_TRUE(shot.Shows(80, 400, 0xfffbf3)) << name << ": the pale panel";
  }
}

}  // namespace
