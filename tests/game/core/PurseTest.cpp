/*
 * Checks how money enters and leaves the player's record. Add is tried alone as plain arithmetic,
 * while the fixture's test goes through the shared AppData, so each step there builds on the
 * balance the one before it left.
 */
#include "game/core/Purse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/core/AppData.h"
#include "support/RecordFixture.h"

namespace {

constexpr double kMax = std::numeric_limits<double>::max();

// A pay-out never lowers a balance and never runs past the largest one the record holds.
TEST(PurseTest, APayOutNeverLowersABalanceAndSaturatesAtTheLargest) {
  struct Case {
    double balance, amount, after;
  };
  // NaN compares false with everything, so a plain check for negative amounts would let it through
  // to the balance.
  const Case cases[] = {
      {100, 25, 125},
      {100, -25, 100},
      {100, std::nan(""), 100},
      {100, -std::numeric_limits<double>::infinity(), 100},
      {100, std::numeric_limits<double>::infinity(), kMax},
      {kMax, kMax, kMax},
      {kMax / 2, kMax, kMax},
  };
  for (const Case& c : cases) EXPECT_EQ(Purse::Add(c.balance, c.amount), c.after) << c.balance << " + " << c.amount;
}

class PurseRecordTest : public RecordFixture {};

TEST_F(PurseRecordTest, SpendingTakesAllOrNothingAndCreditsGoToTheirMoney) {
  AppData& data = AppData::Instance();
  data.coinCount = 100;
  data.diamonds = 5;
  // A refused spend must leave all 5 diamonds, or the exact spend of 5 below would fail.
  EXPECT_FALSE(Purse::TrySpend(Purse::Money::Diamonds, 6, "test", Purse::Report::WholePrice));
  EXPECT_EQ(data.diamonds, 5);
  EXPECT_TRUE(Purse::TrySpend(Purse::Money::Diamonds, 5, "test", Purse::Report::WholePrice));
  EXPECT_EQ(data.diamonds, 0);
  EXPECT_TRUE(Purse::TrySpend(Purse::Money::Coins, 40, "test", Purse::Report::AsTheyAre));
  EXPECT_EQ(data.coinCount, 60);
  Purse::Credit(Purse::Money::Coins, kMax);
  Purse::Credit(Purse::Money::Diamonds, 2);
  EXPECT_EQ(data.coinCount, kMax);
  EXPECT_EQ(data.diamonds, 2);
}

}  // namespace
