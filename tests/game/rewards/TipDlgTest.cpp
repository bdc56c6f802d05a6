/*
 * Checks the text notice: OnShow looks its message up as a language key, falls back to the raw
 * text, and a timer hides the dialog after about 60 frames.
 */
#include "game/rewards/TipDlg.h"

#include <gtest/gtest.h>

#include "tests/game/rewards/DlgFixture.h"

namespace {

class TipDlgTest : public DlgFixture {};

TEST_F(TipDlgTest, ShowsTheMessageInThePlayersLanguageForASecondOfRealTime) {
  TipDlg* tip = Make<TipDlg>("TipDlg");
  // With scaled time stopped, the dialog can close only if its timer counts real time.
  engine::Time::timeScale = 0.0f;
  tip->OnShow(std::string("钻石不足"));
  EXPECT_EQ(tip->tip->text, "Not enough diamonds");
  Frames(59);
  EXPECT_TRUE(tip->gameObject()->activeSelf());
  Frames(2);
  EXPECT_FALSE(tip->gameObject()->activeSelf());

  tip->OnShow(std::string("Some words"));
  EXPECT_EQ(tip->tip->text, "Some words") << "not a key: shown as it is";
}

TEST_F(TipDlgTest, ASecondTipGoesWithTheFirstOnesClose) {
  TipDlg* tip = Make<TipDlg>("TipDlg");
  tip->OnShow(std::string("Knife is full"));
  Frames(30);
  tip->OnShow(std::string("4把新刀"));
  EXPECT_EQ(tip->tip->text, "4 new knives");
  // 30 + 31 = 61 frames since the first opening, though the second message has had just 31.
  Frames(31);
  EXPECT_FALSE(tip->gameObject()->activeSelf()) << "closed a second after the first opening";
}

}  // namespace
