// The settings through the real binary: the three switches turn sound effects, music and vibration off and
// on, the choice is kept, and a later start lays the switches out as they were left.
#include <gtest/gtest.h>

#include "RewardsPlayer.h"

namespace {

using Json = RewardsPlayer::Json;

// Checks that sound effects, music and vibration switch independently and that the choice outlives
// a quit. After a switch is tapped the record is read back, and at some points the switch's sprite
// too. The game is then stopped and started again an hour later on the same data folder, where
// record and sprites must still agree.
class RewardsSettingsFlow : public testing::Test {
 protected:
  void OpenSettings() {
    player->Tap("ListingBtn");
    player->Advance(0.3);
    player->Tap("ListingDlg/SetBtn");
    player->Advance(0.3);
    ASSERT_EQ(player->Dialogs(), GameSession::Names({"ListingDlg", "SetDlg"}));
  }
  // UpBtn drives effects, MidBtn music and DownBtn vibration. All three are compared on every
  // call, so a tap that also moves a neighbouring switch fails.
  void ExpectSettings(bool effects, bool music, bool vibration) {
    Json record = player->Record();
    EXPECT_EQ(record["isEffectOn"], effects);
    EXPECT_EQ(record["isMusicOn"], music);
    EXPECT_EQ(record["isShock"], vibration);
  }
  // The sprite tells the position: btn_guan is expected while a setting is off, btn_kai while it
  // is on.
  std::string Knob(const char* name) {
    return player->Find(std::string("SetDlg/") + name)["sprite"].get<std::string>();
  }

  RewardsPlayer player{"zh"};
};

TEST_F(RewardsSettingsFlow, TogglesTheThreeSettings) {
  player.Start("2026-12-24T09:00:00");
  OpenSettings();
  EXPECT_EQ(player->Text("text1"), "游戏设置") << "a Chinese player reads the settings in Chinese";
  EXPECT_EQ(player->Text("text2"), "音效");
  EXPECT_EQ(player->Text("text3"), "背景音乐");
  EXPECT_EQ(player->Text("text4"), "震动");

  player->Tap("UpBtn");
  ExpectSettings(false, true, true);
  player->Tap("MidBtn");
  ExpectSettings(false, false, true);
  player->Tap("DownBtn");
  ExpectSettings(false, false, false);
  EXPECT_EQ(Knob("UpBtn"), "UISprite/btn_guan");
  player->Tap("MidBtn");
  ExpectSettings(false, true, false);
  EXPECT_EQ(Knob("MidBtn"), "UISprite/btn_kai");
  player->Tap("SetDlg/HideBtn");
  player.Stop();

  player.Start("2026-12-24T10:00:00");
  // The offline dialog has to go before ListingBtn can take a tap.
  player->Tap("OfflineDlg/HideBtn");
  ExpectSettings(false, true, false);
  OpenSettings();
  EXPECT_EQ(Knob("UpBtn"), "UISprite/btn_guan");
  EXPECT_EQ(Knob("MidBtn"), "UISprite/btn_kai");
  EXPECT_EQ(Knob("DownBtn"), "UISprite/btn_guan");
  player->Tap("DownBtn");
  ExpectSettings(false, true, true);
}

}  // namespace
