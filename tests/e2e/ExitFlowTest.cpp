// The window's close button during the revive offer: the exit dialog asks over the offer, whose count-down
// waits for the answer, so the offer never runs out behind the question and leaves it over the workshop.
#include <gtest/gtest.h>

#include "BattlePlayer.h"

namespace {

using Json = BattlePlayer::Json;

TEST(ExitFlowTest, ClosingTheWindowDuringTheReviveOfferAsksAndTheOfferWaitsForTheAnswer) {
  BattlePlayer player(1);
  player.Tap("StartBtn");
  ASSERT_TRUE(player.PlayUntil([](const Json& state) { return state["dialogs"] == Json::array({"ReliveDlg"}); },
                               BattlePlayer::AimingAtNothing));
  EXPECT_EQ(player.Send({{"cmd", "close"}})["quitting"], false);
  EXPECT_EQ(player.Dialogs(), Json::array({"ReliveDlg", "ExitDlg"}));
  player.Advance(12.0);
  EXPECT_EQ(player.Dialogs(), Json::array({"ReliveDlg", "ExitDlg"})) << "the offer waits while the player is asked";
  EXPECT_FALSE(player.Dynamic()["isAirportManager"].get<bool>());

  EXPECT_EQ(player.Tap("ExitDlg/HideBtn"), "HideBtn");
  player.Advance(10.0);
  const Json state = player.State();
  EXPECT_EQ(state["dialogs"], Json::array()) << "the offer ran out and nothing asks over the workshop";
  EXPECT_TRUE(state["dynamic"]["isAirportManager"].get<bool>());
}

}  // namespace
