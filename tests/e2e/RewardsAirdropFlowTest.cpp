// The airdrop through the real binary: the main screen's airdrop button offers the income boost or the four
// knives; the player takes the boost by advert and the knives for diamonds.
#include <gtest/gtest.h>

#include <algorithm>

#include "RewardsPlayer.h"

namespace {

using Json = RewardsPlayer::Json;

class RewardsAirdropFlow : public testing::Test {
 protected:
  // A start with a knife past level 4, so the airdrop button comes every minute; such a player is past the
  // tutorial's merge step, so free gift boxes drop into the grid too.
  void Start(int seed) {
    player.Start("2026-12-24T09:00:00", seed);
    if (player->Shown("OfflineDlg")) player->Tap("OfflineDlg/HideBtn");
    player->Set("appData.curMaxKnifeLevel", 5);
    player->Set("appData.completeGuids", Json::parse("[0,1,2,3,4,5,6,7]"));
    player->Set("appData.diamonds", 40);
  }
  // Sells whatever the gift boxes left in the slots after the first, so the grid has room again.
  void SellAllButTheFirstKnife() {
    Json grid = player->Record()["scabbardIds"];
    for (size_t slot = 1; slot < grid.size(); ++slot)
      if (grid[slot].get<int>() > 0) player->Drag("Box" + std::to_string(slot), "DelArea");
    player->Advance(0.6);
  }
  // Waits for the airdrop button and opens the dialog; whether it offers the knives.
  bool OpenAirdrop() {
    player->Advance(60.0);
    SellAllButTheFirstKnife();
    EXPECT_TRUE(player->Shown("MainLayer/Airdrop"));
    player->Tap("MainLayer/Airdrop");
    player->Advance(0.3);
    EXPECT_EQ(player->Dialogs(), GameSession::Names({"AirdropDlg"}));
    EXPECT_EQ(player->Text("AirdropDlg/Airdrop"), "Super Supply");
    EXPECT_NE(player->Shown("fourPlane"), player->Shown("timeProfit")) << "exactly one offer";
    return player->Shown("fourPlane");
  }
  void TakeBoostByAdvert() {
    EXPECT_EQ(player->Text("Profit"), "5x earnings for 60 seconds");
    EXPECT_EQ(player->Text("Free"), "Free");
    player->Ads("success");
    player->Tap("AdReceiveBtn");
    player->Advance(0.3);
    EXPECT_EQ(player->Dialogs(), GameSession::Names({"SkillTipDlg"}));
    EXPECT_EQ(player->Find("SkillTipDlg/tip")["sprite"], "UI/TipProfit");
    Json record = player->Record();
    EXPECT_NEAR(record["ProfitRateTime"].get<double>(), 60.0, 0.5);
    EXPECT_EQ(record["planeProfitRate"], 5);
    EXPECT_EQ(player->Events("gt_get_item").back(),
              Json({{"item_type", "收益"}, {"item_name", "5倍收益60s"}, {"item_num", 1}, {"method", "空投"}}));
    EXPECT_EQ(player->Events("gt_airdrop").back(), Json({{"item_name", "5倍收益60s"}, {"method", "广告"}}));
    player->Advance(1.5);
    EXPECT_EQ(player->Dialogs(), Json::array()) << "the boost notice closes itself";
  }
  void TakeKnivesForDiamonds() {
    const Json before = player->Record()["scabbardIds"];
    const int room = int(std::count(before.begin(), before.end(), Json(-2)));
    ASSERT_GT(room, 0);
    player->Tap("ReceiveBtn");
    player->Advance(0.2);
    EXPECT_EQ(player->Text("TipDlg/tip"), "4 new knives");
    player->Advance(2.0);
    Json record = player->Record();
    EXPECT_DOUBLE_EQ(record["diamonds"].get<double>(), 36);
    Json grid = record["scabbardIds"];
    EXPECT_EQ(std::count(grid.begin(), grid.end(), Json(-2)), 0) << "every empty slot got an airdrop box";
    EXPECT_EQ(record["airdropCount"], 4 - room) << "the knives that found no room wait";
    EXPECT_EQ(player->Attributes("gt_cost_coins").back(),
              R"({"coin_type":"钻石","coin_num":4,"method":"空投","coin_left":40.0})");
    EXPECT_EQ(player->Events("gt_airdrop").back(), Json({{"item_name", "4把新刀"}, {"method", "钻石"}}));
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
        player->Tap("AirdropDlg/HideBtn");
      }
      if (knives && !boostTaken) break;
    }
  }
  EXPECT_TRUE(boostTaken);
  EXPECT_TRUE(knivesTaken);
}

}  // namespace
