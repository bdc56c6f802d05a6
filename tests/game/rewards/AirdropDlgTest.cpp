/*
 * Exercises the airdrop dialog, whose OnShow makes a random draw between two offers: four knives
 * for diamonds, or a timed profit boost for an advert. The isFourPlane flag carries the result,
 * and the tests either reopen the dialog until it turns true or force it to false. Payment is then
 * read from the player record and the analytics events on the host.
 */
#include "game/rewards/AirdropDlg.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "tests/game/rewards/DlgFixture.h"

namespace {

class AirdropDlgTest : public DlgFixture {
 protected:
  void SetUp() override {
    DlgFixture::SetUp();
    dlg = Make<AirdropDlg>("AirdropDlg");
  }
  // Opens the dialog until the draw gives the knives; the number of openings it took.
  int OpenUntilKnives() {
    // Sixty-four openings bound the loop, so 0 means the knives did not come up; until they do,
    // the boost panel must be the one shown.
    for (int openings = 1; openings <= 64; ++openings) {
      dlg->OnShow();
      if (dlg->isFourPlane) return openings;
      EXPECT_TRUE(dlg->timeProfit->activeSelf());
      EXPECT_FALSE(dlg->fourPlane->activeSelf());
    }
    return 0;
  }
  AirdropDlg* dlg = nullptr;
};

TEST_F(AirdropDlgTest, OnceTheDrawGivesTheKnivesItOffersThemFromThenOn) {
  engine::Random::Seed(7);
  EXPECT_GT(OpenUntilKnives(), 0);
  for (int i = 0; i < 10; ++i) {
    dlg->OnShow();
    EXPECT_TRUE(dlg->fourPlane->activeSelf());
    EXPECT_FALSE(dlg->timeProfit->activeSelf());
  }
  EXPECT_EQ(dlg->Airdrop->text, "Super Supply");
  EXPECT_EQ(dlg->Free->text, "Free");
}

TEST_F(AirdropDlgTest, KnivesForDiamondsWaitInTheRecordAndTooFewDiamondsBuyNothing) {
  OpenUntilKnives();
  data().diamonds = 3;
  Press(dlg, "ReceiveBtn");
  EXPECT_EQ(data().airdropCount, 0);
  EXPECT_TRUE(dlg->gameObject()->activeSelf());
  // The refused press left the dialog usable, so this one buys at once: 9 - 4 = 5 diamonds remain.
  data().diamonds = 9;
  Press(dlg, "ReceiveBtn");
  EXPECT_EQ(data().airdropCount, 4);
  EXPECT_DOUBLE_EQ(data().diamonds, 5);
  EXPECT_FALSE(dlg->gameObject()->activeSelf());
  ASSERT_EQ(host->events().size(), 3u);
  EXPECT_EQ(host->events()[1].attribute,
            R"({"item_type":"4把新刀","item_name":"4把新刀","item_num":4,"method":"空投"})");
  EXPECT_EQ(host->events()[2].attribute, R"({"item_name":"4把新刀","method":"钻石"})");
}

TEST_F(AirdropDlgTest, TheBoostByAdvertAddsSixtySecondsAndAFailureNothing) {
  dlg->OnShow();
  dlg->isFourPlane = false;  // the first draw's other side
  PressForAdvert(dlg, "AdReceiveBtn", false);
  EXPECT_FLOAT_EQ(data().ProfitRateTime, 0.0f);
  dlg->OnShow();
  dlg->isFourPlane = false;
  // A non-zero start shows that the boost extends the time left instead of replacing it: 30 + 60 =
  // 90.
  data().ProfitRateTime = 30.0f;
  PressForAdvert(dlg, "AdReceiveBtn", true);
  EXPECT_FLOAT_EQ(data().ProfitRateTime, 90.0f);
  EXPECT_FALSE(dlg->gameObject()->activeSelf());
  EXPECT_EQ(host->events().back().attribute, R"({"item_name":"5倍收益60s","method":"广告"})");
}

}  // namespace
