/*
 * Pins level-up rewards at sample levels: diamonds must match exactly, while coins, zero in the
 * samples through level 9, may differ by 1.
 */
#include "game/workshop/UpgradeDlg.h"

#include <gtest/gtest.h>

namespace {

TEST(UpgradeDlgTest, RewardsOfAPlayerLevel) {
  struct Case {
    int level;
    double diamonds;
    double coins;
  };
  const Case cases[] = {{2, 4, 0}, {5, 5, 0}, {9, 6, 0}, {10, 6, 400000}, {12, 6, 4356000}};
  for (const Case& c : cases) {
    EXPECT_EQ(UpgradeDlg::DiamondReward(c.level), c.diamonds) << c.level;
    EXPECT_NEAR(UpgradeDlg::CoinReward(c.level), c.coins, 1.0) << c.level;
  }
}

}  // namespace
