// The airdrop through the real binary: the main screen's airdrop button offers the income boost or the four
// knives; the player takes the boost by advert and the knives for diamonds.
#include <gtest/gtest.h>

#include <algorithm>

#include "RewardsPlayer.h"

namespace {

using Json = RewardsPlayer::Json;

class RewardsAirdropFlow : public testing::Test {
 protected:
  // A start with a knife past level 4, so the airdrop button comes every minute.
  void Start(int seed) {
    player.Start("2026-12-24T09:00:00", seed);
    if (player.Shown("OfflineDlg")) player.Tap("OfflineDlg/HideBtn");
    player.Set("appData.curMaxKnifeLevel", 5);
    player.Set("appData.diamonds", 40);
  }
  // Waits for the airdrop button and opens the dialog; whether it offers the knives.
  bool OpenAirdrop() {
    player.Advance(60.0);
    EXPECT_TRUE(player.Shown("MainLayer/Airdrop"));
    player.Tap("MainLayer/Airdrop");
    player.Advance(0.3);
    EXPECT_EQ(player.Dialogs(), RewardsPlayer::List({"AirdropDlg"}));
    EXPECT_EQ(player.Text("AirdropDlg/Airdrop"), "Super Supply");
    EXPECT_NE(player.Shown("fourPlane"), player.Shown("timeProfit")) << "exactly one offer";
    return player.Shown("fourPlane");
  }
  void TakeBoostByAdvert() {
    EXPECT_EQ(player.Text("Profit"), "5x earnings for 60 seconds");
    EXPECT_EQ(player.Text("Free"), "Free");
    player.Ads("success");
    player.Tap("AdReceiveBtn");
    player.Advance(0.3);
    EXPECT_EQ(player.Dialogs(), RewardsPlayer::List({"SkillTipDlg"}));
    EXPECT_EQ(player.Find("SkillTipDlg/tip")["sprite"], "UI/TipProfit");
    Json record = player.Record();
    EXPECT_NEAR(record["ProfitRateTime"].get<double>(), 60.0, 0.5);
    EXPECT_EQ(record["planeProfitRate"], 5);
    EXPECT_EQ(player.Events("gt_get_item").back(),
              Json({{"item_type", "收益"}, {"item_name", "5倍收益60s"}, {"item_num", 1}, {"method", "空投"}}));
    EXPECT_EQ(player.Events("gt_airdrop").back(), Json({{"item_name", "5倍收益60s"}, {"method", "广告"}}));
    player.Advance(1.5);
    EXPECT_EQ(player.Dialogs(), Json::array()) << "the boost notice closes itself";
  }
  void TakeKnivesForDiamonds() {
    player.Tap("ReceiveBtn");
    player.Advance(0.2);
    EXPECT_EQ(player.Text("TipDlg/tip"), "4 new knives");
    player.Advance(2.0);
    Json record = player.Record();
    EXPECT_DOUBLE_EQ(record["diamonds"].get<double>(), 36);
    Json grid = record["scabbardIds"];
    EXPECT_EQ(std::count(grid.begin(), grid.end(), Json(-2)), 0) << "the grid's three empty slots got airdrop boxes";
    EXPECT_EQ(record["airdropCount"], 1) << "the fourth knife waits for room";
    EXPECT_EQ(player.Attributes("gt_cost_coins").back(),
              R"({"coin_type":"钻石","coin_num":4,"method":"空投","coin_left":40.0})");
    EXPECT_EQ(player.Events("gt_airdrop").back(), Json({{"item_name", "4把新刀"}, {"method", "钻石"}}));
  }

  RewardsPlayer player;
};

TEST_F(RewardsAirdropFlow, TakesTheBoostByAdvertAndTheKnivesForDiamonds) {
  bool boostTaken = false;
  bool knivesTaken = false;
  // Once a draw gives the knives the dialog keeps offering them, so a start that has not offered the boost by
  // then is followed by another start.
  for (int seed = 1; seed <= 6 && !(boostTaken && knivesTaken); ++seed) {
    Start(seed);
    for (int opening = 0; opening < 4 && !(boostTaken && knivesTaken); ++opening) {
      bool knives = OpenAirdrop();
      if (knives && !knivesTaken) {
        TakeKnivesForDiamonds();
        knivesTaken = true;
      } else if (!knives && !boostTaken) {
        TakeBoostByAdvert();
        boostTaken = true;
      } else {
        player.Tap("AirdropDlg/HideBtn");
      }
      if (knives && !boostTaken) break;
    }
  }
  EXPECT_TRUE(boostTaken);
  EXPECT_TRUE(knivesTaken);
}

}  // namespace
