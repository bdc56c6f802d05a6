/*
 * Checks how an amount is split among flying icons: every share but the last is whole, and the
 * last takes what remains. Adding them in order therefore gives the amount exactly, with no
 * rounding drift.
 */
#include "game/ui/FlightShares.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double Sum(const std::vector<double>& shares) {
  double total = 0;
  for (double share : shares) total += share;
  return total;
}

TEST(FlightSharesTest, TheSharesAddUpToExactlyTheAmount) {
  struct Case {
    double amount;
    int count;
  };
  const Case cases[] = {{6, 20}, {1000, 20}, {32, 10}, {7.25, 20}, {3, 1}, {0, 20}, {12345678.9, 20}};
  for (const Case& c : cases) {
    const std::vector<double> shares = FlightShares::Split(c.amount, c.count);
    ASSERT_EQ(shares.size(), size_t(c.count)) << c.amount;
    // Compared with exact equality on purpose: for 7.25 in 20 the fraction may sit in the last
    // share alone.
    EXPECT_EQ(Sum(shares), c.amount) << c.amount << " in " << c.count;
    for (size_t i = 0; i + 1 < shares.size(); ++i) EXPECT_EQ(shares[i], std::floor(shares[i])) << c.amount;
  }
}

TEST(FlightSharesTest, EqualAmountsGoInEqualSteps) {
  EXPECT_EQ(FlightShares::Split(1000, 20), std::vector<double>(20, 50.0));
  // A count of zero gives no shares and must not divide by it.
  EXPECT_TRUE(FlightShares::Split(5, 0).empty());
}

}  // namespace
