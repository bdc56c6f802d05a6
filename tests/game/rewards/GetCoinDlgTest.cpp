/*
 * Checks an offer of one hour's income, bought with 20 diamonds or earned by an advert. SetUp
 * fixes the income at 3 coins a second and opens the dialog, so both ways pay 3 * 3600 = 10800.
 * The tests then press buttons and read the balances, covering repeated presses, a short balance
 * and an income that changes while the advert runs.
 */
#include "game/rewards/GetCoinDlg.h"

#include <gtest/gtest.h>

#include "engine/ui/UiStyle.h"

#include "tests/game/rewards/DlgFixture.h"

namespace {

class GetCoinDlgTest : public DlgFixture {
 protected:
  void SetUp() override {
    DlgFixture::SetUp();
    data().averageProfit = 3;
    data().coinCount = 0;
    dlg = Open<GetCoinDlg>("GetCoinDlg");
  }
  GetCoinDlg* dlg = nullptr;
};

// The diamond price shows red while the diamonds are too few, as every price out of reach does.
TEST_F(GetCoinDlgTest, TheDiamondPriceIsRedWhileTheDiamondsAreTooFew) {
  engine::Text* price = dlg->gameObject()
                            ->FindDeep("ReceiveBtn", true)
                            ->FindDeep("Price", true)
                            ->GetComponentInChildren<engine::Text>(true);
  ASSERT_NE(price, nullptr);
  data().diamonds = 19;
  Frames(1);
  EXPECT_EQ(price->color, engine::UiStyle::kRed);
  data().diamonds = 20;
  Frames(1);
  EXPECT_NE(price->color, engine::UiStyle::kRed);
}

TEST_F(GetCoinDlgTest, OffersAnHourOfIncomeForDiamondsOnce) {
  EXPECT_EQ(dlg->coinNum->text, "10.8K");
  // Two presses leave 45 - 20 = 25, because the second takes nothing. The event's coin_left of 45
  // is the balance before the deduction.
  data().diamonds = 45;
  Press(dlg, "ReceiveBtn");
  Press(dlg, "ReceiveBtn");
  EXPECT_DOUBLE_EQ(data().coinCount, 10800);
  EXPECT_DOUBLE_EQ(data().diamonds, 25);
  EXPECT_FALSE(dlg->gameObject()->activeSelf());
  EXPECT_EQ(host->events().at(0).attribute,
            R"({"coin_type":"钻石","coin_num":20,"method":"金币购买","coin_left":45.0})");
}

TEST_F(GetCoinDlgTest, TooFewDiamondsLeaveTheDiamondOfferInertUntilItOpensAgain) {
  data().diamonds = 19;
  Press(dlg, "ReceiveBtn");
  // Topping up is not enough, since the refused press disarmed the button; the OnShow below arms
  // it again.
  data().diamonds = 20;
  Press(dlg, "ReceiveBtn");
  EXPECT_DOUBLE_EQ(data().coinCount, 0);
  EXPECT_TRUE(dlg->gameObject()->activeSelf());
  Press(dlg, "HideBtn");
  dlg->OnShow();
  Press(dlg, "ReceiveBtn");
  EXPECT_DOUBLE_EQ(data().coinCount, 10800);
  EXPECT_DOUBLE_EQ(data().diamonds, 0);
}

TEST_F(GetCoinDlgTest, TheAdvertPaysTheAmountOfWhenItWasAskedFor) {
  PressForAdvert(dlg, "AdReceiveBtn", false);
  EXPECT_DOUBLE_EQ(data().coinCount, 0);
  EXPECT_TRUE(dlg->gameObject()->activeSelf());
  dlg->OnShow();
  host->SetAdResult(true);
  Press(dlg, "AdReceiveBtn");
  // Changed between the press and the host's answer, which PressForAdvert leaves no room for; an
  // amount worked out at payment would be 100 * 3600 = 360000.
  data().averageProfit = 100;
  Frames(2);
  EXPECT_DOUBLE_EQ(data().coinCount, 10800);
  EXPECT_FALSE(dlg->gameObject()->activeSelf());
  EXPECT_EQ(host->events().back().attribute,
            R"({"coin_type":"金币","coin_num":10800,"method":"一小时收益视频广告","coin_left":0.0})");
}

}  // namespace
