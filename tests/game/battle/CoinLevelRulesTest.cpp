// The coin level's spawn schedule and the stand's aim from a drag.
#include <gtest/gtest.h>

#include "game/battle/CoinAim.h"
#include "game/battle/CoinSpawnSchedule.h"

namespace {

TEST(CoinLevelRulesTest, FifteenSecondsMakeFiveSinglePigsThenAPairEverySevenTenths) {
  CoinSpawnSchedule schedule;
  int singles = 0;
  int pairs = 0;
  float lastSingle = 0;
  for (int frame = 1; frame <= 15 * 60; ++frame) {
    const CoinSpawnSchedule::Spawn spawn = schedule.Tick(1.0f / 60.0f);
    if (spawn == CoinSpawnSchedule::Spawn::One) {
      ++singles;
      lastSingle = float(frame) / 60.0f;
    }
    if (spawn == CoinSpawnSchedule::Spawn::Pair) ++pairs;
  }
  EXPECT_EQ(singles, 5);
  EXPECT_LT(lastSingle, 5.0f);
  // About ten seconds at 0.7 s (each period ends on the frame after 0.7 s), from the first frame on
  // which a pair is due after the last single.
  EXPECT_GE(pairs, 13);
  EXPECT_LE(pairs, 15);
}

TEST(CoinLevelRulesTest, A360PixelDragTurnsTheStandToEitherSideAndNoFurther) {
  const std::pair<float, float> cases[] = {{360.0f, 180.0f}, {-360.0f, 0.0f}, {720.0f, 180.0f},
                                           {-900.0f, 0.0f},  {0.0f, 90.0f},   {40.0f, 100.0f}};
  for (auto [drag, angle] : cases) EXPECT_FLOAT_EQ(CoinAim::StandAngle(drag), angle) << drag;
}

}  // namespace
