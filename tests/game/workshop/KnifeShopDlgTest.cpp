/*
 * Tests the knife shop, whose rows take their lock, currency and advert button from the distance
 * between their level and the best knife made. The tests open the dialog on a record with a chosen
 * best level, then change balances or press a row's buy button directly. A refused purchase must
 * leave coins and diamonds untouched and send no purchase event.
 */
#include "game/workshop/KnifeShopDlg.h"

#include <numeric>

#include "engine/ui/UiStyle.h"
#include "support/ProgressionFixture.h"

namespace {

class KnifeShopDlgTest : public ProgressionFixture {
 protected:
  // Fills the record with knives 1 to best before the dialog opens, so that the rows are built for
  // that best level.
  void Open(int best) {
    AppData& data = AppData::Instance();
    data.knifesIds.resize(best);
    std::iota(data.knifesIds.begin(), data.knifesIds.end(), 1);
    data.curMaxKnifeLevel = best;
    ui->ShowDlg(DlgKnifeShop);
  }
  // Rows are stored from level 1 upwards, so level n sits at index n - 1.
  KnifeShopItem* Row(int level) const { return Dlg<KnifeShopDlg>(DlgKnifeShop)->items[level - 1].get(); }
  bool Shows(int level, const std::string& name) const {
    return Row(level)->gameObject()->FindDeep(name, true)->activeInHierarchy();
  }
};

// The shop's counters follow the record in the next frame, and so does whether a row's price is in reach.
TEST_F(KnifeShopDlgTest, BalancesAndPricesInReachFollowTheRecordAtOnce) {
  Open(5);
  AppData& data = AppData::Instance();
  data.diamonds = 15;
  data.coinCount = 99;
  // The counters and price colours are refreshed in a frame, not when the record is written.
  Frames(1);
  auto* shop = Dlg<KnifeShopDlg>(DlgKnifeShop);
  EXPECT_EQ(shop->coin->text, "99");
  EXPECT_EQ(shop->diamonds->text, "15");
  EXPECT_EQ(Row(1)->tankCost->color, engine::UiStyle::kRed) << "100 coins";
  // A balance equal to the price is enough: 15 diamonds against a price of 15.
  EXPECT_NE(Row(2)->tankCost->color, engine::UiStyle::kRed) << "15 diamonds";
  EXPECT_EQ(Row(3)->tankCost->color, engine::UiStyle::kRed) << "20 diamonds";
}

TEST_F(KnifeShopDlgTest, RowsByTheBestKnife) {
  Open(5);
  struct Case {
    int level;
    bool locked;
    bool advert;
    std::string price;
  };
  // With a best knife of 5, levels 4 and 5 are the locked top two and 6 is not made yet. Levels 2
  // and 3 sell for diamonds and level 1 for coins. Large prices are cut, not rounded: level 4
  // costs 1600 * 3.1 * 3.1 = 15376 and reads 15.3K.
  const Case cases[] = {{1, false, false, "100"},  {2, false, true, "15"},    {3, false, false, "20"},
                        {4, true, false, "15.3K"}, {5, true, false, "47.6K"}, {6, true, false, "147.7K"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(Shows(c.level, "costLock"), c.locked);
    EXPECT_EQ(Shows(c.level, "AdBtn"), c.advert);
    EXPECT_EQ(Row(c.level)->tankCost->text, c.price);
    EXPECT_EQ(Row(c.level)->tankLv->text, "LV." + std::to_string(c.level));
  }
  EXPECT_EQ(Row(2)->costImg->sprite, Row(2)->diamImg);
  EXPECT_EQ(Row(1)->costImg->sprite, Row(1)->coinImg);
  EXPECT_EQ(Row(6)->tankImg->color, glm::vec4(0, 0, 0, 1)) << "not made yet: a silhouette";
  // A level 1 knife pays 12.5 coins each 6.25 s, which makes 2 a second.
  EXPECT_EQ(Row(1)->profit->text, "2/second");
  EXPECT_EQ(Dlg<KnifeShopDlg>(DlgKnifeShop)->items.size(), 30u);
}

TEST_F(KnifeShopDlgTest, ListOpensScrolledToTheBestKnives) {
  EXPECT_EQ(KnifeShopDlg::ScrollFor(5), 0.0f);
  EXPECT_EQ(KnifeShopDlg::ScrollFor(8), 663.0f);
  Open(8);
  Frames(40);
  EXPECT_FLOAT_EQ(Dlg<KnifeShopDlg>(DlgKnifeShop)->content->localPosition.y, 663.0f);
}

TEST_F(KnifeShopDlgTest, PriceTableBetweenCoinsAndDiamonds) {
  using Price = KnifeShopItem::Price;
  using State = KnifeShopItem::State;
  EXPECT_EQ(KnifeShopItem::PriceOf(1, 4), Price::Coins) << "level 1 always sells for coins";
  EXPECT_EQ(KnifeShopItem::PriceOf(2, 4), Price::Diamonds);
  // Level 2 is two below a best of 4 and costs diamonds, but four below a best of 6 and is back to
  // coins.
  EXPECT_EQ(KnifeShopItem::PriceOf(2, 6), Price::Coins);
  EXPECT_EQ(KnifeShopItem::StateOf(1, 2, true), State::ForSale) << "level 1 is never locked";
  EXPECT_EQ(KnifeShopItem::StateOf(2, 2, true), State::TopTwo);
  EXPECT_EQ(KnifeShopItem::StateOf(3, 2, false), State::NotMade);
}

// Without a free slot (here: no grid at all) the shop sells nothing and says why.
TEST_F(KnifeShopDlgTest, NothingIsPaidWithoutAFreeSlot) {
  Open(5);
  AppData& data = AppData::Instance();
  // Together with the 20000 coins of the record this covers both prices, so money is not what
  // stops the purchase.
  data.diamonds = 100;
  Row(1)->OnBtnListener("BuyBtn");
  Row(2)->OnBtnListener("BuyBtn");
  EXPECT_EQ(data.coinCount, 20000.0);
  EXPECT_EQ(data.diamonds, 100.0);
  EXPECT_TRUE(Events("gt_cost_coins").empty());
  EXPECT_EQ(ui->GetDlg<BaseDlg>(DlgTip, true) != nullptr, true);
}

TEST_F(KnifeShopDlgTest, TooLittleMoneyBuysNothing) {
  Open(5);
  AppData& data = AppData::Instance();
  // One coin short of level 1's price of 100, with no diamonds for level 2.
  data.coinCount = 99;
  Row(1)->OnBtnListener("BuyBtn");
  Row(2)->OnBtnListener("BuyBtn");
  EXPECT_EQ(data.coinCount, 99.0);
  EXPECT_EQ(data.diamonds, 0.0);
  EXPECT_TRUE(Events("gt_shoptrade").empty());
}

}  // namespace
