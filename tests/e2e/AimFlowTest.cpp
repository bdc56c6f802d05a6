// The aim a player can trust, through the real binary: how long the knife's aim rests on each target in one
// swing of the early levels, a player who presses when the drawn line crosses a drawn target, and the
// Chinese battle with no English on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "BattlePlayer.h"
#include "ScreenWords.h"

namespace {

using Json = BattlePlayer::Json;

constexpr int kWatchFrames = 260;  // six swings and more

bool Ready(const Json& battle, int batch) {
  return battle.is_object() && battle["knife"].is_object() && !battle["isRotaing"].get<bool>() &&
         !battle["placing"].get<bool>() && battle["curBatch"] == batch;
}

// Frames on target `t` in each full pass: a run of frames on it, where one frame off it (the swing's turn
// at an end of the sweep) does not end the run; runs cut by the watch's start or end are left out.
std::vector<int> Passes(const std::vector<Json>& aims, int t) {
  std::vector<int> passes;
  const int n = int(aims.size());
  auto on = [&](int i) { return aims[size_t(i)] == t; };
  for (int i = 0; i < n;) {
    if (!on(i)) {
      ++i;
      continue;
    }
    const int start = i;
    int count = 0;
    while (i < n && (on(i) || (i > start && i + 1 < n && on(i + 1)))) count += on(i++);
    if (start > 0 && i < n) passes.push_back(count);
  }
  return passes;
}

struct Window {
  int level;
  int seed;
  int floor;  // frames on every target in every pass
};

class AimWindowTest : public ::testing::TestWithParam<Window> {};

// Up to three targets a batch each get a slice of the swing they fill for ten frames and more; a level-5
// batch of four shares the sweep four ways, which leaves each a little less.
TEST_P(AimWindowTest, TheAimRestsOnEveryTargetLongEnoughInEachPass) {
  const Window w = GetParam();
  BattlePlayer player(w.level, "en", BattlePlayer::Display::Headless, w.seed);
  player.Tap("StartBtn");
  ASSERT_TRUE(
      player.PlayUntil([](const Json& s) { return Ready(s["battle"], 0); }, [](const Json&) { return false; }, 600));
  std::vector<Json> aims;
  int targets = 0;
  for (int f = 0; f < kWatchFrames; ++f) {
    Json battle = player.Battle();
    targets = int(battle["targets"].size());
    aims.push_back(battle["aimTarget"]);
    player.Frames(1);
  }
  ASSERT_GE(targets, 2);
  const int floor = targets <= 3 ? 10 : w.floor;
  for (int t = 0; t < targets; ++t) {
    std::vector<int> passes = Passes(aims, t);
    ASSERT_FALSE(passes.empty()) << "target " << t << " of " << targets << " is never met";
    EXPECT_GE(*std::min_element(passes.begin(), passes.end()), floor)
        << "level " << w.level << " seed " << w.seed << " target " << t << " of " << targets;
  }
}

INSTANTIATE_TEST_SUITE_P(EarlyLevels, AimWindowTest,
                         ::testing::Values(Window{1, 7, 10}, Window{1, 11, 10}, Window{3, 7, 10}, Window{3, 12, 10},
                                           Window{5, 7, 8}, Window{5, 13, 8}));

// The distance on the screen from a point to the ray from `from` towards `to`, or nothing behind `from`.
std::optional<double> ToRay(const Json& from, const Json& to, const Json& point) {
  const double dx = to[0].get<double>() - from[0].get<double>(), dy = to[1].get<double>() - from[1].get<double>();
  const double px = point[0].get<double>() - from[0].get<double>(), py = point[1].get<double>() - from[1].get<double>();
  const double length = std::hypot(dx, dy);
  if (length <= 0.0) return std::nullopt;
  const double along = (px * dx + py * dy) / length;
  if (along < 0.0) return std::nullopt;
  return std::abs(px * dy - py * dx) / length;
}

// The screen only: the knife's drawn axis carried on past its point, against each target's drawn round.
bool LineCrossesATarget(const Json& battle) {
  const Json& knife = battle["knife"];
  if (!knife.is_object() || knife["flying"].get<bool>() || knife["screenTip"].is_null()) return false;
  for (const Json& target : battle["targets"]) {
    if (target["screen"].is_null() || target["screenRadius"].is_null()) continue;
    auto off = ToRay(knife["screenBack"], knife["screenTip"], target["screen"]);
    if (off && *off < 0.9 * target["screenRadius"].get<double>()) return true;
  }
  return false;
}

TEST(AimFlowTest, APlayerPressingWhenTheDrawnLineCrossesATargetHits) {
  int throws = 0, hits = 0;
  for (int seed : {7, 8}) {  // a level has five targets before its boss
    BattlePlayer player(1, "en", BattlePlayer::Display::Headless, seed);
    player.Tap("StartBtn");
    for (int frame = 0; frame < 3000 && throws < 10; ++frame) {
      Json state = player.State();
      const Json& battle = state["battle"];
      if (!battle.is_object() || battle["curBatch"] == battle["sumBatch"].get<int>() - 1) break;  // the boss
      if (!Ready(battle, battle["curBatch"].get<int>()) || !LineCrossesATarget(battle)) {
        player.Frames(1);
        continue;
      }
      const int missesBefore = state["dynamic"]["miss"];
      const int standingBefore = int(battle["targets"].size());
      player.Send({{"cmd", "press"}});
      ++throws;
      player.PlayUntil(
          [&](const Json& s) {
            return s["dynamic"]["miss"] != missesBefore || int(s["battle"]["targets"].size()) < standingBefore ||
                   s["battle"]["curBatch"] != battle["curBatch"];
          },
          [](const Json&) { return false; }, 120);
      Json after = player.State();
      if (after["dynamic"]["miss"] == missesBefore) ++hits;
    }
  }
  EXPECT_EQ(throws, 10);
  EXPECT_GE(hits, 8) << hits << " of " << throws;
}

// The compact member a bot reads each frame says what the whole battle state says, throw after throw.
TEST(AimFlowTest, TheAimingMemberAgreesWithTheBattle) {
  BattlePlayer player(1, "en", BattlePlayer::Display::Headless, 7);
  player.Tap("StartBtn");
  int aimedFrames = 0, throws = 0;
  for (int frame = 0; frame < 600 && throws < 3; ++frame) {
    const Json state = player.Send({{"cmd", "state"}, {"only", {"battle", "dynamic", "aiming"}}});
    const Json& battle = state["battle"];
    const Json& aiming = state["aiming"];
    ASSERT_TRUE(battle.is_object());
    const bool ready = battle["knife"].is_object() && !battle["knife"]["flying"].get<bool>();
    EXPECT_EQ(aiming["ready"], ready) << "frame " << frame;
    EXPECT_EQ(aiming["aim"], battle["aim"]) << "frame " << frame;
    EXPECT_EQ(aiming["coinLevel"], state["dynamic"]["isCoinLevel"]);
    EXPECT_EQ(aiming["begun"], state["dynamic"]["isBegain"]);
    EXPECT_EQ(aiming["hitCount"], state["dynamic"]["hitCount"]);
    if (aiming["aim"].is_string()) ++aimedFrames;
    if (ready && aiming["aim"] == "Target") {
      player.Send({{"cmd", "press"}});
      ++throws;
    } else {
      player.Frames(1);
    }
  }
  EXPECT_GT(aimedFrames, 0) << "the aim named something on the way";
  EXPECT_EQ(throws, 3);
}

TEST(AimFlowTest, TheChineseBattleShowsNoEnglish) {
  BattlePlayer player(1, "zh");
  player.Tap("StartBtn");
  ASSERT_TRUE(player.PlayUntil([](const Json& s) { return s["dynamic"]["hitFire"] >= 4; }, BattlePlayer::Aimed));
  player.Frames(2);
  Json screen = player.Send({{"cmd", "texts"}});
  ASSERT_FALSE(screen["texts"].empty());
  for (const Json& shown : screen["texts"]) {
    EXPECT_FALSE(HasLatinLetters(shown["text"].get<std::string>()))
        << shown["name"].get<std::string>() << ": " << shown["text"].get<std::string>();
  }
  bool praised = false;
  for (const Json& shown : screen["sprites"]) {
    if (shown["name"] != "praise" && shown["name"] != "missed") continue;
    praised = praised || shown["name"] == "praise";
    EXPECT_EQ(shown["sprite"].get<std::string>().rfind("UI/e", 0), std::string::npos) << shown["sprite"];
  }
  EXPECT_TRUE(praised) << "a smash shows the praise";
  EXPECT_EQ(player.Send({{"cmd", "find"}, {"name", "curLevel"}})["text"], "第1关");
}

}  // namespace
