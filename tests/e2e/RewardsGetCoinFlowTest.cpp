// The get-coin offer through the real binary: short of coins for a knife, the player takes an hour of
// income by advert, and later for diamonds after a refusal for too few.
#include <gtest/gtest.h>

#include "RewardsPlayer.h"

namespace {

using Json = RewardsPlayer::Json;

// One level-1 knife shows an income of 5 a second: the offer is 5 x 3600.
constexpr double kOffer = 18000;
constexpr double kSlotIncome = 2 * 12.5;

class RewardsGetCoinFlow : public testing::Test {
 protected:
  void SetUp() override { player.Start("2026-12-24T09:00:00"); }
  void OpenOffer() {
    player->Set("appData.coinCount", 0);
    player->Tap("PlaneBtn");
    player->Advance(0.3);
    ASSERT_EQ(player->Dialogs(), GameSession::Names({"GetCoinDlg"}));
    EXPECT_EQ(player->Text("coinNum"), "18K");
    EXPECT_EQ(player->Text("GetCoinDlg/Title"), "Get Coins");
  }
  void ExpectCoins(double amount) {
    double coins = player->Record()["coinCount"].get<double>();
    EXPECT_GE(coins, amount);
    EXPECT_LE(coins, amount + kSlotIncome);
  }

  RewardsPlayer player;
};

TEST_F(RewardsGetCoinFlow, AnHourOfIncomeByAdvertThenForDiamonds) {
  OpenOffer();
  player->Ads("success");
  player->Tap("AdReceiveBtn");
  player->Advance(2.5);
  EXPECT_EQ(player->Dialogs(), Json::array());
  ExpectCoins(kOffer);
  EXPECT_EQ(player->Attributes("gt_cost_coins"),
            std::vector<std::string>{
                R"({"coin_type":"金币","coin_num":18000,"method":"一小时收益视频广告","coin_left":0.0})"});

  OpenOffer();
  player->Tap("ReceiveBtn");
  player->Advance(0.2);
  EXPECT_EQ(player->Text("TipDlg/tip"), "Not enough diamonds");
  player->Set("appData.diamonds", 25);
  player->Tap("ReceiveBtn");  // inert until the dialog opens again
  player->Advance(1.0);
  EXPECT_TRUE(player->Shown("GetCoinDlg"));
  EXPECT_DOUBLE_EQ(player->Record()["diamonds"].get<double>(), 25);

  player->Tap("GetCoinDlg/HideBtn");
  OpenOffer();
  player->Tap("ReceiveBtn");
  player->Advance(2.5);
  EXPECT_DOUBLE_EQ(player->Record()["diamonds"].get<double>(), 5);
  ExpectCoins(kOffer);
  EXPECT_EQ(player->Attributes("gt_cost_coins").back(),
            R"({"coin_type":"钻石","coin_num":20,"method":"金币购买","coin_left":25.0})");
}

}  // namespace
