/*
 * Pins the coin economy to worked numbers: knife prices, the shop's choice of offer, slot pay and
 * the income figures built from it, offline coins, experience, rewards and recycling. Everything a
 * formula needs is passed in as an argument, so the tests share no state and may run in any order.
 * Exact comparisons mark values that must come out bit for bit; a tolerance marks those that carry
 * rounding.
 */
#include "game/core/Economy.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>

#include "game/core/Utils.h"

namespace {

// A new record: no knife level bought yet.
std::map<int, int> NothingBought() {
  std::map<int, int> rates;
  for (int level = 1; level <= 40; ++level) rates[level] = 0;
  return rates;
}

TEST(EconomyTest, PriceRisesWithEachPurchaseInSinglePrecision) {
  EXPECT_EQ(Economy::KnifeCoinPrice(1, 0), 100.0);
  // Only a product formed in float gives 107.0000076; in double, 100 x 1.07 would come to 107 and
  // miss this exact check.
  EXPECT_EQ(Economy::KnifeCoinPrice(1, 1), double(100.0f * 1.07f));  // 107.0000076...
  EXPECT_NEAR(Economy::KnifeCoinPrice(1, 1), 107.0000076, 1e-6);
  EXPECT_NEAR(Economy::KnifeCoinPrice(1, 2), 114.49, 1e-4);
  EXPECT_EQ(Economy::KnifeCoinPrice(2, 0), 1600.0);
  EXPECT_NEAR(Economy::KnifeCoinPrice(2, 1) / Economy::KnifeCoinPrice(2, 0), 1.175, 1e-6);
}

TEST(EconomyTest, BuyOfferPicksTheCheapestPerLevelOneKnife) {
  struct Case {
    int curMaxKnifeLevel;
    int minLevel, maxLevel, offered;
  };
  // The rows fit a window from eight to four levels below the best knife, floored at level 1: 12
  // gives 4 to 8, 6 gives 1 to 2, and 5 gives 1 alone.
  const Case cases[] = {{1, 1, 1, 1}, {5, 1, 1, 1}, {6, 1, 2, 1}, {12, 4, 8, 4}};
  for (const Case& c : cases) {
    const Economy::BuyOffer offer = Economy::MinimumCoinCost(c.curMaxKnifeLevel, NothingBought());
    EXPECT_EQ(offer.minPlaneLevel, c.minLevel) << c.curMaxKnifeLevel;
    EXPECT_EQ(offer.maxPlaneLevel, c.maxLevel) << c.curMaxKnifeLevel;
    EXPECT_EQ(offer.nowPlaneLevel, c.offered) << c.curMaxKnifeLevel;
    EXPECT_EQ(offer.costCoin, Economy::KnifeCoinPrice(c.offered, 0)) << c.curMaxKnifeLevel;
  }
}

TEST(EconomyTest, BuyOfferAtLevelTwelveIsLevelFourJustUnder15376) {
  const Economy::BuyOffer offer = Economy::MinimumCoinCost(12, NothingBought());
  EXPECT_LT(offer.costCoin, 15376.0);
  EXPECT_NEAR(offer.costCoin, 15376.0, 0.01);
  // The label cuts digits instead of rounding them, as 15.376 thousand would otherwise read 15.4K.
  EXPECT_EQ(Utils::SetNumGUI(offer.costCoin), "15.3K");
}

TEST(EconomyTest, BuyOfferMovesUpWhenTheLowerLevelWasBoughtOften) {
  // Level 5 costs 1600 x 3.1^3 = 47666 and counts as two level-4 knives, hence 23833. Three
  // purchases are the fewest that tip the choice: after two, level 4 stands at about 21229 and
  // still wins.
  std::map<int, int> rates = NothingBought();
  rates[4] = 3;  // 15376 x 1.175^3 ~ 24943 per level-1 knife, dearer than level 5 at 23833
  const Economy::BuyOffer offer = Economy::MinimumCoinCost(12, rates);
  EXPECT_EQ(offer.nowPlaneLevel, 5);
  EXPECT_EQ(offer.costCoin, Economy::KnifeCoinPrice(5, 0));
}

TEST(EconomyTest, LevelOneSlotPays12AndAHalfEvery6AndAQuarterSeconds) {
  EXPECT_FLOAT_EQ(Economy::SlotPayInterval(1), 6.25f);
  EXPECT_EQ(Economy::SlotPayout(1, 1.0), 12.5);
  EXPECT_EQ(Economy::SlotPayout(3, 5.0), 250.0);
}

TEST(EconomyTest, ShownAndOfflineIncomeOfOneLevelOneKnife) {
  // Negative cells hold no knife and earn nothing. The one knife earns 12.5 / 6.25 = 2 a second;
  // the offline rate is one more, and the shown figure is twice that 2 plus one.
  const std::vector<int> grid = {1, -2, -2, -1};
  EXPECT_EQ(Economy::ShownIncome(grid, 1.0), 5);
  EXPECT_EQ(Economy::OfflineIncomeRate(grid), 3);
  EXPECT_EQ(Economy::ShopIncomeLabel(1), 2);
}

TEST(EconomyTest, IncomeSumsTheTruncatedTermOfEveryKnife) {
  // Level 2: 2 x 25 / (1 + 50.4/10.6) = 8.69 -> 8; with the profit boost of 5: 43.4 -> 43.
  EXPECT_EQ(Economy::ShownIncome({1, 2, 2}, 1.0), 1 + 4 + 8 + 8);
  // The boost goes in before the cut: cutting first would give 1 + 8 x 5 = 41 instead of 44.
  EXPECT_EQ(Economy::ShownIncome({2}, 5.0), 1 + 43);
}

TEST(EconomyTest, PaidIncomeIsWhatTheSlotsPayASecond) {
  // A slot pays 12.5 x 2^(L-1) x rate every 1 + 50.4 / (L + 8.6) s: 2 a second at level 1, 4.34 at level 2.
  EXPECT_EQ(Economy::PaidIncome({1, -2, -2, -1}, 1.0), Economy::ShopIncomeLabel(1));
  EXPECT_EQ(Economy::PaidIncome({1, 2, 2}, 1.0), 10);
  EXPECT_EQ(Economy::PaidIncome({2}, 5.0), 21);
  EXPECT_EQ(Economy::PaidIncome({-2, -1}, 1.0), 0);
}

TEST(EconomyTest, AGridWithoutKnivesHasNoIncomeFigure) {
  // Empty is not the same as 0: with no knife the result holds no number, not even the 1 that the
  // sum otherwise starts from.
  EXPECT_FALSE(Economy::ShownIncome({-2, -2, -1, -2}, 1.0).has_value());
  EXPECT_FALSE(Economy::OfflineIncomeRate({}).has_value());
}

TEST(EconomyTest, OfflineCoinsCountAtMost5400Seconds) {
  EXPECT_EQ(Economy::OfflineCoins(3, 1000), 3000.0);
  EXPECT_EQ(Economy::OfflineCoins(3, 5399), 16197.0);
  EXPECT_EQ(Economy::OfflineCoins(3, 5400), 16200.0);
  EXPECT_EQ(Economy::OfflineCoins(3, 86400), 16200.0);
}

TEST(EconomyTest, PlayerLevelExperience) {
  EXPECT_EQ(Economy::MergeExperience(1), 1.0f);
  EXPECT_EQ(Economy::MergeExperience(5), 16.0f);
  EXPECT_EQ(Economy::LevelExperienceGoal(1), 6.0f);
  EXPECT_FLOAT_EQ(Economy::LevelExperienceGoal(3), 6.0f * 2.2f * 2.2f);
}

TEST(EconomyTest, KnifeFireConstOverItsThreeRanges) {
  // Both sides of each border are checked. From 91 the value climbs 42250 a level and from 211 it
  // climbs 30000 a level; level 0 gives 100000, which lies on that last line carried down.
  const std::pair<int, int64_t> cases[] = {{1, 235},       {90, 1329768}, {91, 1372250},  {210, 6400000},
                                           {211, 6430000}, {0, 100000},   {999, 30070000}};
  for (auto [level, expected] : cases) EXPECT_EQ(Economy::KnifeFireConst(level), expected) << level;
  EXPECT_EQ(Economy::KnifeFireConst(), 30070000);
}

// A broken record may hold any int; the curves then stay defined and never wrap into a wrong sign.
TEST(EconomyTest, LevelsAtTheEndsOfIntStayDefined) {
  const Economy::BuyOffer lowest = Economy::MinimumCoinCost(1, NothingBought());
  for (int level : {INT_MIN, -5, 0}) {
    const Economy::BuyOffer offer = Economy::MinimumCoinCost(level, NothingBought());
    EXPECT_EQ(offer.nowPlaneLevel, lowest.nowPlaneLevel) << level;
    EXPECT_EQ(offer.costCoin, lowest.costCoin) << level;
  }
  EXPECT_EQ(Economy::LevelExperienceGoal(INT_MIN), 0.0f);
  const Economy::BuyOffer highest = Economy::MinimumCoinCost(INT_MAX, NothingBought());
  EXPECT_GE(highest.minPlaneLevel, INT_MAX - 8);
  EXPECT_GT(Economy::LevelExperienceGoal(INT_MAX), 0.0f);
  EXPECT_EQ(Economy::ShownIncome({999}, 1), INT64_MAX);
  // Each term alone already exceeds int64, so both the conversion and the addition have to stop at
  // the largest value.
  EXPECT_EQ(Economy::OfflineIncomeRate({999, INT_MAX}), INT64_MAX);
  EXPECT_EQ(Economy::ShopIncomeLabel(INT_MAX), INT64_MAX);
  EXPECT_EQ(Economy::ShownIncome({INT_MIN}, 1), std::nullopt);
}

TEST(EconomyTest, AttributeValues) {
  EXPECT_EQ(Economy::CoinValuesAttribute(1), 6.0);
  EXPECT_EQ(Economy::DailyIncomeAttribute(3), 63.0);
}

TEST(EconomyTest, RecyclePayoutIsTwoPercentOfTheKnifesPriceGrowingWithItsPurchases) {
  EXPECT_NEAR(Economy::RecyclePayout(2, 0), 32.0, 1e-4);
  EXPECT_NEAR(Economy::RecyclePayout(2, 3), 51.91, 0.01);
  // Level 1 is not paid from its shop price of 100, which would give 2. The figure fits the curve
  // of the higher levels carried one step down, 1600 / 3.1 x 0.02 = 10.32, while the growth per
  // purchase stays level 1's own 1.07.
  EXPECT_NEAR(Economy::RecyclePayout(1, 0), 10.32, 0.01);
  EXPECT_NEAR(Economy::RecyclePayout(1, 2), 10.32 * 1.07 * 1.07, 0.01);
  EXPECT_NEAR(Economy::RecyclePayout(5, 0), 1600 * 3.1 * 3.1 * 3.1 * 0.02, 0.05);
}

TEST(EconomyTest, RewardsOfAPlayerLevel) {
  struct Case {
    int level;
    double diamonds;
    double coins;
  };
  const Case cases[] = {{2, 4, 0}, {5, 5, 0}, {9, 6, 0}, {10, 6, 400000}, {12, 6, 4356000}};
  for (const Case& c : cases) {
    EXPECT_EQ(Economy::LevelUpDiamonds(c.level), c.diamonds) << c.level;
    EXPECT_NEAR(Economy::LevelUpCoins(c.level), c.coins, 1.0) << c.level;
  }
}

}  // namespace
