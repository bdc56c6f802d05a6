/*
 * Checks what the player is paid for time away: the rate from the knives on the grid times the
 * seconds away, capped at 5400 seconds. The plain amount sits in tempCoin and is paid when the
 * dialog is left, unless a multiplied offer is taken instead. The record starts with 20000 coins,
 * so a plain claim after 1000 seconds at rate 3 ends at 23000.
 */
#include "game/rewards/OfflineDlg.h"

#include <gtest/gtest.h>

#include "tests/game/rewards/DlgFixture.h"

namespace {

class OfflineDlgTest : public DlgFixture {
 protected:
  OfflineDlg* OpenAfter(uint64_t away, std::vector<int> grid = {1, -2, -2, -2}) {
    // The absence and the grid must be in the record before Open, because OnShow derives the rate
    // and tempCoin from them.
    data().outSpanTime = away;
    data().scabbardIds = std::move(grid);
    return Open<OfflineDlg>("OfflineDlg");
  }
};

struct AwayCase {
  uint64_t away;
  double amount;
};

class OfflineDlgAwayTest : public OfflineDlgTest, public testing::WithParamInterface<AwayCase> {};

TEST_P(OfflineDlgAwayTest, PaysTheLevelOneKnifesRateForAtMostNinetyMinutes) {
  OfflineDlg* dlg = OpenAfter(GetParam().away);
  EXPECT_EQ(data().averageProfit, 3);
  EXPECT_DOUBLE_EQ(dlg->tempCoin, GetParam().amount);
}

// Both sides of the cap: 5399 * 3 = 16197, 5400 * 3 = 16200, and twice the cap still gives 16200.
INSTANTIATE_TEST_SUITE_P(Absences, OfflineDlgAwayTest,
                         testing::Values(AwayCase{1000, 3000}, AwayCase{5399, 16197}, AwayCase{5400, 16200},
                                         AwayCase{10800, 16200}));

TEST_F(OfflineDlgTest, AGridWithoutKnivesKeepsTheStoredRate) {
  data().averageProfit = 7;
  OfflineDlg* dlg = OpenAfter(100, {-2, -1, -2, -2});
  EXPECT_EQ(data().averageProfit, 7);
  EXPECT_DOUBLE_EQ(dlg->tempCoin, 700);
  EXPECT_EQ(dlg->offlineCoin->text, "700");
  EXPECT_EQ(dlg->ErarnsText1->text, "Earnings X3");
  EXPECT_EQ(dlg->ErarnsText2->text, "Earnings X2");
}

TEST_F(OfflineDlgTest, TooFewDiamondsChangeNothingButTheOfferIsReported) {
  data().diamonds = 9;
  OfflineDlg* dlg = OpenAfter(1000);
  Press(dlg, "OfflineBtn");
  EXPECT_DOUBLE_EQ(data().diamonds, 9);
  EXPECT_DOUBLE_EQ(data().coinCount, 20000);
  EXPECT_TRUE(dlg->gameObject()->activeSelf());
  // The event carries the tripled offer, 3000 * 3 = 9000, with the untouched balance.
  ASSERT_EQ(host->events().size(), 1u);
  EXPECT_EQ(host->events()[0].attribute,
            R"({"coin_type":"金币","coin_num":9000.0,"method":"离线收益-钻石购买","coin_left":20000.0})");
}

TEST_F(OfflineDlgTest, AFailedAdvertPaysNothingAndLeavesTheOtherOffers) {
  OfflineDlg* dlg = OpenAfter(1000);
  PressForAdvert(dlg, "AdOfflineBtn", false);
  PressForAdvert(dlg, "AdOfflineBtn", true);
  EXPECT_DOUBLE_EQ(data().coinCount, 20000) << "the advert button is inert after its failure";
  EXPECT_EQ(EventCount("gt_get_coins"), 1u);
  Press(dlg, "HideBtn");
  EXPECT_DOUBLE_EQ(data().coinCount, 23000);
}

TEST_F(OfflineDlgTest, LeavingByTheBackKeyTakesThePlainAmountOnce) {
  OfflineDlg* dlg = OpenAfter(1000);
  dlg->OnHide();  // what the dialog manager does for the back key
  EXPECT_DOUBLE_EQ(data().coinCount, 23000);
  Press(dlg, "HideBtn");  // hidden now: nothing more
  EXPECT_DOUBLE_EQ(data().coinCount, 23000);
}

TEST_F(OfflineDlgTest, AnAdvertAnsweredAfterThePlainClaimPaysNothingMore) {
  OfflineDlg* dlg = OpenAfter(1000);
  host->SetAdResult(true);
  Press(dlg, "AdOfflineBtn");
  // Claims before the host's answer, which comes a frame later, so the advert finds the amount
  // already paid.
  Press(dlg, "HideBtn");
  Frames(2);
  EXPECT_DOUBLE_EQ(data().coinCount, 23000);
}

}  // namespace
