// Offline earnings through the real binary: a player leaves for three hours and takes the earnings the
// plain way, by advert and for diamonds.
#include <gtest/gtest.h>

#include <string>

#include "RewardsPlayer.h"

namespace {

using Json = RewardsPlayer::Json;

constexpr double kStartCoins = 20000;
constexpr double kNinetyMinutes = 3 * 5400;  // one level-1 knife earns 3 a second offline
// A level-1 knife on the grid pays 12.5 coins every 6.25 s meanwhile.
constexpr double kSlotIncome = 2 * 12.5;

class RewardsOfflineFlow : public testing::Test {
 protected:
  // A first start (it offers nothing), then a start three hours later that offers the earnings.
  void LeaveForThreeHours(double diamonds = 0) { LeaveForThreeHours(player, diamonds); }
  void LeaveForThreeHours(RewardsPlayer& who, double diamonds) {
    who.Start("2026-12-24T09:00:00");
    EXPECT_EQ(who->Dialogs(), Json::array()) << "the very first start offers no offline earnings";
    who->Set("appData.diamonds", diamonds);
    who.Stop();
    who.Start("2026-12-24T12:00:00");
    ASSERT_EQ(who->Dialogs(), GameSession::Names({"OfflineDlg"}));
    EXPECT_EQ(who->Text("offlineCoin"), "16.2K");
    EXPECT_EQ(who->Text("ErarnsText1"), "Earnings X3");
    EXPECT_EQ(who->Text("ErarnsText2"), "Earnings X2");
    coinsBefore = who->Record()["coinCount"].get<double>();
    EXPECT_DOUBLE_EQ(coinsBefore, kStartCoins);
  }
  // The coins fly to the counter and are credited as they land.
  void ExpectPaid(double amount) {
    player->Advance(2.5);
    Json record = player->Record();
    EXPECT_EQ(player->Dialogs(), Json::array());
    EXPECT_GE(record["coinCount"].get<double>(), coinsBefore + amount);
    EXPECT_LE(record["coinCount"].get<double>(), coinsBefore + amount + kSlotIncome);
  }
  static Json GetCoins(double amount, const char* method) {
    return {{"coin_type", "金币"}, {"coin_num", amount}, {"method", method}, {"coin_left", kStartCoins}};
  }

  RewardsPlayer player;
  double coinsBefore = 0;
};

TEST_F(RewardsOfflineFlow, ThePlainAmountAfterAFailedAdvert) {
  LeaveForThreeHours();
  player->Ads("fail");
  player->Tap("AdOfflineBtn");
  player->Advance(1.0);
  player->Tap("AdOfflineBtn");  // inert after the failure
  player->Advance(1.0);
  EXPECT_EQ(player->Dialogs(), GameSession::Names({"OfflineDlg"})) << "a failed advert pays nothing";
  EXPECT_DOUBLE_EQ(player->Record()["coinCount"].get<double>(), coinsBefore);

  EXPECT_EQ(player->Tap("OfflineDlg/HideBtn")["hit"], "HideBtn");
  ExpectPaid(kNinetyMinutes);
  EXPECT_EQ(player->Events("gt_get_coins"), (std::vector<Json>{GetCoins(2 * kNinetyMinutes, "离线收益-广告2倍"),
                                                               GetCoins(kNinetyMinutes, "离线收益")}));
}

TEST_F(RewardsOfflineFlow, TwiceForAnAdvert) {
  LeaveForThreeHours();
  player->Ads("success");
  player->Tap("AdOfflineBtn");
  ExpectPaid(2 * kNinetyMinutes);
  EXPECT_EQ(player->Events("gt_get_coins"), std::vector<Json>{GetCoins(2 * kNinetyMinutes, "离线收益-广告2倍")});
}

TEST_F(RewardsOfflineFlow, ThreeTimesForTenDiamonds) {
  LeaveForThreeHours(15);
  player->Tap("OfflineBtn");
  ExpectPaid(3 * kNinetyMinutes);
  EXPECT_DOUBLE_EQ(player->Record()["diamonds"].get<double>(), 5);
  EXPECT_EQ(player->Events("gt_get_coins"), std::vector<Json>{GetCoins(3 * kNinetyMinutes, "离线收益-钻石购买")});
  EXPECT_EQ(
      player->Attributes("gt_cost_coins"),
      std::vector<std::string>{R"({"coin_type":"钻石","coin_num":10,"method":"离线收益翻三倍","coin_left":15.0})"});
}

// The earnings shown are the player's however the game stops on the offer (quit, or focus lost and then
// killed); a focus lost and regained keeps the offer open, and taking it then pays its total once.
TEST_F(RewardsOfflineFlow, TheEarningsArePaidOnceWhereverTheGameStopsOnTheOffer) {
  for (const char* stop : {"quit", "focus lost, then killed"}) {
    SCOPED_TRACE(stop);
    RewardsPlayer stopped;
    LeaveForThreeHours(stopped, 0);
    if (std::string(stop) == "quit") {
      stopped.Stop();
    } else {
      stopped->Send({{"cmd", "focus"}, {"value", false}});
      stopped.Kill();
    }
    stopped.Start("2026-12-24T12:00:05");
    EXPECT_GE(stopped->Record()["coinCount"].get<double>(), coinsBefore + kNinetyMinutes);
  }
  LeaveForThreeHours(15);
  player->Send({{"cmd", "focus"}, {"value", false}});
  player->Send({{"cmd", "focus"}, {"value", true}});
  EXPECT_EQ(player->Dialogs(), GameSession::Names({"OfflineDlg"}));
  player->Tap("OfflineBtn");
  ExpectPaid(3 * kNinetyMinutes);
}

}  // namespace
