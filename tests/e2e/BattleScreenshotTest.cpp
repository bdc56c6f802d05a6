// Offscreen pictures of the battle through the real binary: the first stage with a knife on its stand, a knife
// in flight, a smash with its burst, the boss stage, and the revive offer in both languages. Kept in
// <build>/screenshots for people to look at.
#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <set>
#include <string>

#include "BattlePlayer.h"

namespace {

using Json = BattlePlayer::Json;

// How many different colours the picture has: a frame that drew nothing has one or two.
int Colours(const std::string& name) {
  int width = 0, height = 0, channels = 0;
  std::string path = std::string(KW_SCREENSHOT_DIR) + "/" + name + ".png";
  unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 3);
  if (!pixels) return 0;
  std::set<int> colours;
  for (int i = 0; i < width * height; i += 7)
    colours.insert(pixels[i * 3] << 16 | pixels[i * 3 + 1] << 8 | pixels[i * 3 + 2]);
  stbi_image_free(pixels);
  return int(colours.size());
}

bool Offscreen(BattlePlayer& player) {
  Json answer = player.Send({{"cmd", "screenshot"}, {"path", std::string(KW_SCREENSHOT_DIR) + "/probe.png"}});
  return answer.value("ok", false);
}

TEST(BattleScreenshotTest, FirstStageKnifeInFlightSmashAndBossStage) {
  std::filesystem::create_directories(KW_SCREENSHOT_DIR);
  BattlePlayer player(1, "en", BattlePlayer::Display::Offscreen);
  if (!Offscreen(player)) GTEST_SKIP() << "no offscreen display here";
  player.Tap("StartBtn");
  ASSERT_TRUE(player.PlayUntil([](const Json& state) { return state["battle"]["knife"].is_object(); },
                               [](const Json&) { return false; }, 120));
  player.Frames(20);
  player.Screenshot("BattleFirstStage");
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
  ASSERT_TRUE(player.PlayUntil(
      [](const Json& state) {
        return state["battle"]["curBatch"] == 2 && !state["battle"]["isRotaing"].get<bool>() &&
               state["battle"]["knife"].is_object();
      },
      BattlePlayer::Aimed));
  player.Frames(30);
  player.Screenshot("BattleBossStage");
  for (const char* name : {"BattleFirstStage", "BattleKnifeFlight", "BattleSmash", "BattleBossStage"})
    EXPECT_GT(Colours(name), 200) << name;
}

TEST(BattleScreenshotTest, TheReviveOfferInBothLanguages) {
  std::filesystem::create_directories(KW_SCREENSHOT_DIR);
  for (const char* language : {"en", "zh"}) {
    BattlePlayer player(1, language, BattlePlayer::Display::Offscreen);
    if (!Offscreen(player)) GTEST_SKIP() << "no offscreen display here";
    player.Tap("StartBtn");
    ASSERT_TRUE(player.PlayUntil(
        [](const Json& state) {
          for (const Json& dialog : state["dialogs"])
            if (dialog == "ReliveDlg") return true;
          return false;
        },
        BattlePlayer::AimingAtNothing));
    player.Advance(2.5);
    std::string name = std::string("ReliveDlg_") + language;
    player.Screenshot(name);
    EXPECT_GT(Colours(name), 100) << name;
  }
}

}  // namespace
