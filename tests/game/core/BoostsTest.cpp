#include "game/core/Boosts.h"

#include <gtest/gtest.h>

#include "game/core/AppData.h"

namespace {

// The speed-up follows game time (it stands while the game's time stands), the profit boost real time; each
// rate drops back to 1 in the frame its timer runs out, and a grant turns its rate on at once.
TEST(BoostsTest, TimersCountDownOnTheirOwnClocksAndRatesFollowThem) {
  AppData data;
  Boosts::GrantSpeedUp(data);
  Boosts::GrantProfit(data, 1.0f);
  EXPECT_EQ(data.quickRate, Boosts::kSpeedUpRate);
  EXPECT_EQ(data.planeProfitRate, Boosts::kProfitRate);

  Boosts::Tick(data, 0.0f, 0.75f);  // time stands still for the game
  EXPECT_EQ(data.curQuickTime, Boosts::kSpeedUpGrant);
  EXPECT_EQ(data.ProfitRateTime, 0.25f);
  Boosts::Tick(data, 0.5f, 0.5f);
  EXPECT_EQ(data.curQuickTime, Boosts::kSpeedUpGrant - 0.5f);
  EXPECT_EQ(data.ProfitRateTime, 0.0f);
  EXPECT_EQ(data.planeProfitRate, 1);
  EXPECT_EQ(data.quickRate, Boosts::kSpeedUpRate);

  for (int i = 0; i < 20; ++i) Boosts::GrantSpeedUp(data);
  EXPECT_EQ(data.curQuickTime, Boosts::kSpeedUpCap);
  Boosts::CountAway(data, 2 * Boosts::kSpeedUpCap);
  EXPECT_EQ(data.curQuickTime, 0.0f);
  EXPECT_EQ(data.quickRate, 1);
}

}  // namespace
