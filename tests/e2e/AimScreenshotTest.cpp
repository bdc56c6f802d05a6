// Offscreen pictures of the fair battle, kept in <build>/screenshots for people to look at: each arena with
// the aiming line on a target, each boss at the far ends of its moves, the Chinese battle and the Chinese
// advert panel (whose words are checked as well).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "BattlePlayer.h"
#include "ScreenWords.h"

namespace {

using Json = BattlePlayer::Json;
using Display = BattlePlayer::Display;

constexpr int kSampleFrames = 6 * 60;  // the moves' far ends come round within this
constexpr double kNewExtreme = 25.0;   // pixels past the last picture of that side before another is taken

bool Offscreen(BattlePlayer& player) {
  Json answer = player.Send({{"cmd", "screenshot"}, {"path", std::string(KW_SCREENSHOT_DIR) + "/probe.png"}});
  return answer.value("ok", false);
}

bool AimingAtATarget(const Json& s) {
  const Json& b = s["battle"];
  return b.is_object() && b["knife"].is_object() && !b["placing"].get<bool>() && b["aimTarget"].is_number();
}

bool OnTheBossStage(const Json& s) {
  const Json& b = s["battle"];
  return b.is_object() && b["curBatch"] == b["sumBatch"].get<int>() - 1 && !b["isRotaing"].get<bool>();
}

TEST(AimScreenshotTest, EachArenaWithTheAimOnATargetAndEachBossAtItsExtremes) {
  for (int level = 1; level <= 5; ++level) {
    BattlePlayer player(level, "en", Display::Offscreen);
    if (!Offscreen(player)) GTEST_SKIP() << "no offscreen display here";
    player.Tap("StartBtn");
    ASSERT_TRUE(player.PlayUntil(
        AimingAtATarget, [](const Json&) { return false; }, 600));
    player.Screenshot("AimArena" + std::to_string(level));
    ASSERT_TRUE(player.PlayUntil(OnTheBossStage, BattlePlayer::Aimed));
    std::map<std::string, double> extremes;  // left, right, top
    for (int frame = 0; frame < kSampleFrames; ++frame) {
      Json boss = player.Battle()["boss"];
      const Json& box = boss["screenBox"];
      if (box.is_array() && frame > 20) {
        const std::string kind = boss["kind"];
        const std::map<std::string, double> now = {
            {"left", -box[0].get<double>()}, {"right", box[2].get<double>()}, {"top", box[3].get<double>()}};
        for (const auto& [side, value] : now) {
          if (extremes.count(side) && value <= extremes[side] + kNewExtreme) continue;
          extremes[side] = value;
          player.Screenshot("Boss" + kind + "_" + side);
        }
      }
      player.Frames(1);
    }
  }
}

TEST(AimScreenshotTest, TheChineseBattleAndAdvertPanel) {
  BattlePlayer player(1, "zh", Display::Offscreen);
  if (!Offscreen(player)) GTEST_SKIP() << "no offscreen display here";
  player.Tap("StartBtn");
  ASSERT_TRUE(player.PlayUntil([](const Json& s) { return s["dynamic"]["hitFire"] >= 4; }, BattlePlayer::Aimed));
  player.Frames(3);
  player.Screenshot("HudChinese");
  ASSERT_TRUE(player.PlayUntil(
      [](const Json& s) {
        for (const Json& dialog : s["dialogs"])
          if (dialog == "ReliveDlg") return true;
        return false;
      },
      BattlePlayer::AimingAtNothing));
  player.Advance(1.0);
  player.Tap("AdReceiveBtn");
  player.Advance(1.0);
  player.Screenshot("AdvertChinese");
  Json screen = player.Send({{"cmd", "texts"}});
  bool panel = false;
  for (const Json& shown : screen["texts"]) {
    panel = panel || shown["name"] == "CountDown";
    EXPECT_FALSE(HasLatinLetters(shown["text"].get<std::string>()))
        << shown["name"].get<std::string>() << ": " << shown["text"].get<std::string>();
  }
  EXPECT_TRUE(panel) << "the advert panel shows";
  player.Advance(6.0);  // the advert ends before the game does
}

}  // namespace
