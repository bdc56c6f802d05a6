/*
 * Checks the daily sign-in, whose week pays 20 to 80 diamonds in steps of 10 and whose tiles are
 * masked as days are taken. The record keeps the last sign-in as a day of the month, and comparing
 * it with today's decides between already signed, run continued and run broken. Tests set the
 * clock, open the dialog, press the plain or the advert button and read diamonds, counters and
 * masks.
 */
#include "game/rewards/SignDlg.h"

#include <gtest/gtest.h>

#include "tests/game/rewards/DlgFixture.h"

namespace {

using engine::DateTime;

class SignDlgTest : public DlgFixture {
 protected:
  void SetUp() override {
    DlgFixture::SetUp();
    dlg = Make<SignDlg>("SignDlg");
  }
  // Opens the dialog on that day and signs in the plain way (or by advert).
  void SignOn(const DateTime& day, bool advert = false) {
    // The clock goes first, since OnShow works out the masks from today's date.
    SetClock(day);
    dlg->OnShow();
    if (advert)
      PressForAdvert(dlg, "DoubleBtn", true);
    else
      Press(dlg, "SignBtn");
  }
  std::vector<bool> Masks() const {
    std::vector<bool> masks;
    for (const auto& item : dlg->items) masks.push_back(item->mask->activeSelf());
    return masks;
  }
  SignDlg* dlg = nullptr;
};

TEST_F(SignDlgTest, FirstSignInPaysDayOneAndTheSameDayIsTaken) {
  dlg->OnShow();
  EXPECT_EQ(Masks(), std::vector<bool>(7, false));
  EXPECT_TRUE(data().isSignDot);
  Press(dlg, "SignBtn");
  EXPECT_DOUBLE_EQ(data().diamonds, 20);
  EXPECT_EQ(data().lastDailyDay, 24);
  EXPECT_EQ(data().lastDailyAwardIndex, 1);
  EXPECT_EQ(data().dailyCount, 1);
  EXPECT_FALSE(data().isSignDot);
  EXPECT_FALSE(dlg->gameObject()->activeSelf());
  EXPECT_NE(engine::SettingsStore::ReadCommitted("AppData").value_or("").find("\"lastDailyDay\":24"), std::string::npos)
      << "saved at once";

  dlg->OnShow();
  EXPECT_EQ(Masks(), (std::vector<bool>{true, false, false, false, false, false, false}));
  EXPECT_FALSE(dlg->signBtn->interactable);
  EXPECT_FALSE(dlg->doubleBtn->interactable);
  // The handler is called directly to show that the once-a-day rule holds in the dialog itself and
  // not just through interactable.
  dlg->OnBtnListener("SignBtn");  // even past the switched-off button
  EXPECT_DOUBLE_EQ(data().diamonds, 20) << "once a day";
  EXPECT_EQ(host->events().size(), 2u);
}

TEST_F(SignDlgTest, AWeekWrapsTheCycleAndTheAdvertDoubles) {
  DateTime day = DateTime::FromCivil(2027, 1, 1, 9);
  // Seven consecutive days add up to 350 diamonds; dailyCount then wraps to 0, while
  // lastDailyAwardIndex keeps rising, to 8 on the next day.
  for (int i = 0; i < 7; ++i) SignOn(day.AddSeconds(i * 86400.0));
  EXPECT_DOUBLE_EQ(data().diamonds, 20 + 30 + 40 + 50 + 60 + 70 + 80);
  EXPECT_EQ(data().dailyCount, 0);
  dlg->OnShow();
  EXPECT_EQ(Masks(), std::vector<bool>(7, true)) << "the seventh day completes the cycle";

  SetClock(day.AddSeconds(7 * 86400.0));
  dlg->OnShow();
  EXPECT_EQ(Masks(), std::vector<bool>(7, false)) << "a new cycle";
  PressForAdvert(dlg, "DoubleBtn", true);
  EXPECT_DOUBLE_EQ(data().diamonds, 350 + 40) << "the eighth day pays day 1, doubled";
  EXPECT_EQ(data().lastDailyAwardIndex, 8);
  dlg->OnShow();
  EXPECT_EQ(Masks(), (std::vector<bool>{true, false, false, false, false, false, false}));

  SignOn(day.AddSeconds(8 * 86400.0));
  EXPECT_DOUBLE_EQ(data().diamonds, 390 + 30) << "the plain sign-in after an advert one is not doubled";
}

TEST_F(SignDlgTest, TilesBeforeTodaysSignInShowTheDaysBeforeTheLastOne) {
  DateTime day = DateTime::FromCivil(2027, 3, 10, 9);
  SignOn(day);
  SignOn(day.AddSeconds(86400.0));
  // Third day, not yet signed: two days are taken but just one tile is masked, as TilesTaken gives
  // one less than the run until today's sign-in.
  SetClock(day.AddSeconds(2 * 86400.0));
  dlg->OnShow();
  EXPECT_EQ(Masks(), (std::vector<bool>{true, false, false, false, false, false, false}));
  EXPECT_TRUE(data().isSignDot);
  PressForAdvert(dlg, "DoubleBtn", true);
  EXPECT_DOUBLE_EQ(data().diamonds, 20 + 30 + 80) << "day 3 by advert";
}

struct RunCase {
  DateTime first;
  DateTime second;
  bool continues;
};

class SignDlgRunTest : public SignDlgTest, public testing::WithParamInterface<RunCase> {};

TEST_P(SignDlgRunTest, ARunGoesOnFromTheDayBeforeByTheDayOfTheMonth) {
  SignOn(GetParam().first);
  SignOn(GetParam().second);
  // A continued run pays days 1 and 2, 20 + 30 = 50; a broken one pays day 1 twice, 20 + 20 = 40.
  EXPECT_EQ(data().dailyCount, GetParam().continues ? 2 : 1);
  EXPECT_EQ(data().lastDailyAwardIndex, GetParam().continues ? 2 : 1);
  EXPECT_DOUBLE_EQ(data().diamonds, GetParam().continues ? 50 : 40);
}

// A run continues when the second day number is the first plus one, or is 1 after a 30th or 31st.
// So 28 and 29 February break it, and 5 January to 6 February keeps it going although a month lies
// between.
INSTANTIATE_TEST_SUITE_P(
    MonthEnds, SignDlgRunTest,
    testing::Values(RunCase{DateTime::FromCivil(2027, 1, 31, 22), DateTime::FromCivil(2027, 2, 1, 8), true},
                    RunCase{DateTime::FromCivil(2027, 4, 30, 9), DateTime::FromCivil(2027, 5, 1, 9), true},
                    RunCase{DateTime::FromCivil(2027, 2, 28, 9), DateTime::FromCivil(2027, 3, 1, 9), false},
                    RunCase{DateTime::FromCivil(2028, 2, 29, 9), DateTime::FromCivil(2028, 3, 1, 9), false},
                    RunCase{DateTime::FromCivil(2027, 1, 5, 9), DateTime::FromCivil(2027, 2, 6, 9), true},
                    RunCase{DateTime::FromCivil(2027, 3, 10, 9), DateTime::FromCivil(2027, 3, 12, 9), false}));

TEST(SignDlgTilesTest, TilesFollowTheRunAndFromTheEighthDayItsPlaceInTheCycle) {
  struct Case {
    int lastDay, today, awardIndex, taken;
  };
  // With today signed, the place in the cycle counts: award indexes 8 and 15 both give 1. With
  // yesterday signed it is one less, so 9 gives 1, but a finished week gives 0, and so does a gap
  // such as 8 to 10. The row from 31 to 1 is a month change.
  const Case cases[] = {{-1, 10, -1, 0}, {10, 10, 1, 1}, {10, 10, 7, 7}, {10, 10, 8, 1}, {10, 10, 15, 1}, {9, 10, 1, 0},
                        {9, 10, 3, 2},   {9, 10, 7, 0},  {9, 10, 9, 1},  {31, 1, 4, 3},  {8, 10, 5, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(SignDlg::TilesTaken(c.lastDay, c.today, c.awardIndex), c.taken)
        << c.lastDay << " " << c.today << " " << c.awardIndex;
}

TEST_F(SignDlgTest, TheSameDayOfALaterMonthCountsAsSignedToday) {
  SignOn(DateTime::FromCivil(2027, 1, 5, 9));
  SignOn(DateTime::FromCivil(2027, 2, 5, 9));
  EXPECT_DOUBLE_EQ(data().diamonds, 20) << "only the day of the month is kept";
}

TEST_F(SignDlgTest, WithoutNetworkInChineseNothingChanges) {
  language->isEnglish = false;
  host->SetNetwork(false);
  dlg->OnShow();
  Press(dlg, "SignBtn");
  PressForAdvert(dlg, "DoubleBtn", true);
  EXPECT_DOUBLE_EQ(data().diamonds, 0);
  EXPECT_EQ(data().lastDailyDay, -1);
  EXPECT_TRUE(dlg->gameObject()->activeSelf());
  EXPECT_TRUE(dlg->isAd) << "the advert button stays inert until the dialog opens again";

  // The plain button works again without a new OnShow once the network is back.
  host->SetNetwork(true);
  Press(dlg, "SignBtn");
  EXPECT_DOUBLE_EQ(data().diamonds, 20);
}

TEST_F(SignDlgTest, AFailedAdvertGrantsNothingAndThePlainSignInStillWorks) {
  dlg->OnShow();
  PressForAdvert(dlg, "DoubleBtn", false);
  EXPECT_DOUBLE_EQ(data().diamonds, 0);
  EXPECT_TRUE(dlg->gameObject()->activeSelf());
  // No OnShow in between: the failed advert leaves the plain button armed.
  Press(dlg, "SignBtn");
  EXPECT_DOUBLE_EQ(data().diamonds, 20);
}

}  // namespace
