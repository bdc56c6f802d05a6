// No dead ends: every level the record can hold plays (the knife stands by the camera and the first stage
// can be cleared), and the back key at any moment around the revive offer leaves a way on.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "BattlePlayer.h"

namespace {

using Json = BattlePlayer::Json;

double Distance(const Json& a, const Json& b) {
  double sum = 0.0;
  for (int i = 0; i < 3; ++i) sum += std::pow(a[i].get<double>() - b[i].get<double>(), 2);
  return std::sqrt(sum);
}

// Longer than the revive offer's count-down.
constexpr double kOfferSeconds = 10.0;

// The knife on its stand is this near the camera on every stage (6.4 units on the first).
constexpr double kStandReach = 12.0;

TEST(DeadEndsFlowTest, EveryLevelTheRecordHoldsPlaysItsFirstStage) {
  for (int level : {1, 107, 191, 231, 514, 761, 60000, 10000000, INT_MAX - 1}) {
    SCOPED_TRACE("level " + std::to_string(level));
    BattlePlayer player(level);
    player.Tap("StartBtn");
    double farthest = 0.0;
    const bool ended = player.PlayUntil(
        [](const Json& state) {
          return !state["dialogs"].empty() || (state["battle"].is_object() && state["battle"]["curBatch"] == 1);
        },
        BattlePlayer::Aimed, 3600,
        [&farthest](const Json& state) {
          const Json& battle = state["battle"];
          if (battle.is_object() && battle["knife"].is_object() && !battle["knife"]["flying"].get<bool>())
            farthest = std::max(farthest, Distance(battle["knife"]["tip"], battle["camera"]));
        });
    EXPECT_TRUE(ended) << "the first stage was never cleared";
    EXPECT_EQ(player.Dialogs(), Json::array()) << "the knives ran out on a stage the bot can clear";
    EXPECT_LT(farthest, kStandReach) << "the knife stands away from the camera";
  }
}

bool OnTop(const Json& state, const std::string& dialog) {
  return !state["dialogs"].empty() && state["dialogs"].back() == dialog;
}

// The back key at each moment around the revive offer: while the last knife flies (the exit dialog asks first,
// and the offer opens over it), as the offer opens, before its give-up button shows (2 s) and after it. Each
// ends at home once the offer has run out or been given up, and the next "Start Game" plays.
TEST(DeadEndsFlowTest, TheBackKeyAtAnyMomentOfTheReviveOfferLeavesAWayHome) {
  struct Moment {
    const char* name;
    int framesIntoOffer;  // -1: while the fifth missing knife flies
  };
  for (const Moment& moment : {Moment{"while the last knife flies", -1}, Moment{"as the offer opens", 0},
                               Moment{"before the give-up button", 60}, Moment{"after it", 180}}) {
    SCOPED_TRACE(moment.name);
    BattlePlayer player(1);
    player.Tap("StartBtn");
    const bool early = moment.framesIntoOffer < 0;
    ASSERT_TRUE(player.PlayUntil(
        [early](const Json& state) {
          const Json& knife = state["battle"]["knife"];
          if (early) return state["dynamic"]["miss"] == 4 && knife.is_object() && knife["flying"].get<bool>();
          return OnTop(state, "ReliveDlg");
        },
        BattlePlayer::AimingAtNothing));
    if (!early) player.Frames(moment.framesIntoOffer);
    player.Send({{"cmd", "key"}, {"key", "back"}});
    player.Advance(kOfferSeconds);
    Json state = player.State();
    EXPECT_TRUE(state["dynamic"]["isAirportManager"].get<bool>()) << "home";
    EXPECT_EQ(state["dialogs"], early ? Json::array({"ExitDlg"}) : Json::array())
        << "the offer ran out under no question of its own";
    if (early) player.Send({{"cmd", "key"}, {"key", "back"}});
    player.Frames(2);
    EXPECT_EQ(player.Tap("StartBtn"), "StartBtn");
    player.Frames(10);
    state = player.State();
    EXPECT_TRUE(state["dynamic"]["isBegain"].get<bool>()) << "a new battle";
    EXPECT_EQ(state["dynamic"]["curKnifeCount"], 5);
  }
}

}  // namespace
