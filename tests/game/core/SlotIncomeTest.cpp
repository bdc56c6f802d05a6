#include "game/core/SlotIncome.h"

#include <gtest/gtest.h>

namespace {

// A level-1 knife pays every 6.25 s of slot time (once the timer is past it); the speed-up runs the timer
// twice as fast.
TEST(SlotIncomeTest, AKnifePaysOnceItsIntervalHasPassed) {
  const struct {
    float seconds;
    int quickRate;
    bool due;
  } cases[] = {{6.25f, 1, false}, {6.3f, 1, true}, {3.1f, 2, false}, {3.2f, 2, true}};
  for (const auto& c : cases) {
    SlotIncome income;
    income.Run(c.seconds, c.quickRate);
    EXPECT_EQ(income.Due(1), c.due) << c.seconds << " s at rate " << c.quickRate;
    EXPECT_EQ(income.timer, c.due ? 0.0f : c.seconds * float(c.quickRate)) << "a payout starts the timer again";
  }
}

TEST(SlotIncomeTest, APayoutIsCreditedAtTheProfitRate) {
  const struct {
    int level, rate;
    double paid;
  } cases[] = {{1, 1, 12.5}, {1, 5, 62.5}, {4, 1, 100}, {30, 1, 12.5 * 536870912.0}};
  for (const auto& c : cases) {
    double coins = 1000;
    EXPECT_EQ(SlotIncome::Credit(coins, c.level, c.rate), c.paid) << c.level;
    EXPECT_EQ(coins, 1000 + c.paid) << c.level;
  }
}

}  // namespace
