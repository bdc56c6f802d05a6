// The daily sign-in through the real binary in the Chinese game (it needs the host's network): several
// days in a row over a month end, one by advert, a day without network, and a missed day.
#include <gtest/gtest.h>

#include "RewardsPlayer.h"

namespace {

using Json = RewardsPlayer::Json;

class RewardsSignFlow : public testing::Test {
 protected:
  // Starts on that day, takes the offline earnings a later start offers, and opens the sign-in from the
  // side menu.
  void OpenSignIn(const std::string& day) {
    player.Start(day + "T09:00:00");
    if (player->Shown("OfflineDlg")) {
      player->Tap("OfflineDlg/HideBtn");
      player->Advance(2.5);
    }
    diamondsBefore = player->Record()["diamonds"].get<double>();
    player->Tap("ListingBtn");
    player->Advance(0.3);
    player->Tap("ListingDlg/SignBtn");
    player->Advance(0.3);
    ASSERT_EQ(player->Dialogs(), GameSession::Names({"ListingDlg", "SignDlg"}));
    EXPECT_EQ(player->Text("SignDlg/Title"), "每日签到");
  }
  // Signs in, watches the diamonds land and checks the run of days.
  void SignIn(const char* button, int paid, int awardIndex, int dailyCount, int cycleDay) {
    player->Tap(std::string("SignDlg/") + button);
    player->Advance(2.5);
    EXPECT_EQ(player->Dialogs(), Json::array()) << "the sign-in and the side menu close";
    Json record = player->Record();
    EXPECT_DOUBLE_EQ(record["diamonds"].get<double>(), diamondsBefore + paid);
    EXPECT_EQ(record["lastDailyAwardIndex"], awardIndex);
    EXPECT_EQ(record["dailyCount"], dailyCount);
    EXPECT_EQ(record["isSignDot"], false);
    EXPECT_EQ(player->Events("gt_sign_in"),
              std::vector<Json>({{{"days", cycleDay}, {"item_name", "钻石"}, {"item_num", paid}}}));
    Json saved = Json::parse(player->Send({{"cmd", "store"}})["AppData"].get<std::string>());
    EXPECT_EQ(saved["dailyCount"], dailyCount) << "saved right after the sign-in";
  }

  RewardsPlayer player{"zh"};
  double diamondsBefore = 0;
};

TEST_F(RewardsSignFlow, SignsInOnDaysInARowOverMonthEnds) {
  OpenSignIn("2027-01-30");
  EXPECT_EQ(player->Find("SignDlg/Day1/mask")["active"], false);
  SignIn("SignBtn", 20, 1, 1, 1);
  EXPECT_EQ(player->Record()["lastDailyDay"], 30);
  EXPECT_EQ(player->Attributes("gt_get_coins"),
            std::vector<std::string>{R"({"coin_type":"钻石","coin_num":20,"method":"每日签到","coin_left":0})"});

  player->Tap("ListingBtn");  // the same day again: taken
  player->Advance(0.3);
  player->Tap("ListingDlg/SignBtn");
  player->Advance(0.3);
  EXPECT_EQ(player->Find("SignDlg/Day1/mask")["active"], true);
  player->Tap("SignDlg/SignBtn");
  player->Advance(2.5);
  EXPECT_DOUBLE_EQ(player->Record()["diamonds"].get<double>(), 20) << "once a day";

  OpenSignIn("2027-01-31");
  player->Ads("success");
  SignIn("DoubleBtn", 60, 2, 2, 2);
  EXPECT_EQ(player->Events("gt_get_coins").back()["method"], "每日签到-广告视频");

  OpenSignIn("2027-02-01");  // after the 31st: the tiles before the last sign-in
  EXPECT_EQ(player->Find("SignDlg/Day1/mask")["active"], true);
  EXPECT_EQ(player->Find("SignDlg/Day2/mask")["active"], false);
  SignIn("SignBtn", 40, 3, 3, 3);

  OpenSignIn("2027-02-28");  // days missed: the cycle starts again
  EXPECT_EQ(player->Find("SignDlg/Day1/mask")["active"], false);
  SignIn("SignBtn", 20, 1, 1, 1);

  OpenSignIn("2027-03-01");  // the record keeps days of the month only: the 28th is not the day before a 1st
  SignIn("SignBtn", 20, 1, 1, 1);
}

// The day is taken and saved at once; its diamonds are in the record too, though still flying.
TEST_F(RewardsSignFlow, ATakenRewardSurvivesAKillWhileItsDiamondsFly) {
  OpenSignIn("2027-04-10");
  player->Tap("SignDlg/SignBtn");
  player->Advance(0.2);
  EXPECT_LT(player->Record()["diamonds"].get<double>(), 20) << "still on their way";
  player.Kill();
  player.Start("2027-04-10T09:05:00");
  Json record = player->Record();
  EXPECT_EQ(record["lastDailyDay"], 10);
  EXPECT_EQ(record["diamonds"], 20.0);
}

TEST_F(RewardsSignFlow, WithoutNetworkTheSignInWaits) {
  OpenSignIn("2027-05-10");
  player->Network(false);
  player->Tap("SignDlg/SignBtn");
  player->Advance(0.2);
  EXPECT_EQ(player->Text("TipDlg/tip"), "请连接网络领取");
  player->Advance(1.0);
  EXPECT_EQ(player->Record()["lastDailyDay"], -1);
  EXPECT_DOUBLE_EQ(player->Record()["diamonds"].get<double>(), 0);
  EXPECT_TRUE(player->Shown("SignDlg"));

  player->Network(true);
  SignIn("SignBtn", 20, 1, 1, 1);
}

}  // namespace
