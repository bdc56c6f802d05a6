/*
 * Checks that the switches of the settings dialog move their knobs and write the matching setting
 * in the record. Opening places the knobs from the record; after that a press goes by the knob's
 * side and not by the stored value.
 */
#include "game/ui/SetDlg.h"

#include <gtest/gtest.h>

#include "tests/game/rewards/DlgFixture.h"

namespace {

class SetDlgTest : public DlgFixture {
 protected:
  // The sign tells the side: right of zero is on, left of zero is off.
  float KnobX(const engine::Ref<engine::GameObject>& knob) const { return knob->transform()->localPosition.x; }
  std::string KnobSprite(const engine::Ref<engine::GameObject>& knob) const {
    return knob->GetComponent<engine::Image>()->sprite->name;
  }
};

TEST_F(SetDlgTest, EachSwitchFlipsItsKnobAndItsSetting) {
  SetDlg* dlg = Open<SetDlg>("SetDlg");
  EXPECT_EQ(dlg->text2->text, "Sound Effects");
  EXPECT_EQ(dlg->text4->text, "Vibration");
  Press(dlg, "UpBtn");
  Press(dlg, "MidBtn");
  Press(dlg, "DownBtn");
  EXPECT_FALSE(data().isEffectOn);
  EXPECT_FALSE(data().isMusicOn);
  EXPECT_FALSE(data().isShock);
  EXPECT_TRUE(LoggedContaining("震动关闭"));
  EXPECT_LT(KnobX(dlg->DownBtn), 0.0f);
  EXPECT_EQ(KnobSprite(dlg->DownBtn), SetDlg::kKnobOff);
  EXPECT_EQ(dlg->SpRBg->sprite->name, SetDlg::kTrackOff);
  Press(dlg, "DownBtn");
  EXPECT_TRUE(data().isShock);
  EXPECT_GT(KnobX(dlg->DownBtn), 0.0f);
  EXPECT_EQ(KnobSprite(dlg->DownBtn), SetDlg::kKnobOn);
}

TEST_F(SetDlgTest, AKnobOnTheRightTurnsTheSettingOffWhateverTheRecordSaid) {
  SetDlg* dlg = Open<SetDlg>("SetDlg");
  data().isEffectOn = false;  // changed elsewhere while the knob stayed right
  // The knob is still on the right, so this press stores off again and moves it left; the next one
  // then turns the setting on.
  Press(dlg, "UpBtn");
  EXPECT_FALSE(data().isEffectOn);
  EXPECT_LT(KnobX(dlg->UpBtn), 0.0f);
  Press(dlg, "UpBtn");
  EXPECT_TRUE(data().isEffectOn);
}

TEST_F(SetDlgTest, TheLayoutPutsTheKnobsWhereTheSettingsAre) {
  // Set before Open, because the knobs are laid out from the settings as the dialog opens.
  data().isMusicOn = false;
  SetDlg* dlg = Open<SetDlg>("SetDlg");
  EXPECT_GT(KnobX(dlg->UpBtn), 0.0f);
  EXPECT_LT(KnobX(dlg->MidBtn), 0.0f);
  EXPECT_EQ(KnobSprite(dlg->MidBtn), SetDlg::kKnobOff);
  Press(dlg, "MidBtn");
  EXPECT_TRUE(data().isMusicOn);
}

}  // namespace
