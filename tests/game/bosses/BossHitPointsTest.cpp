/*
 * Checks the rule that turns a new hit point value, or a hit by a numbered knife, into no change,
 * a hurt or a kill.
 */
#include "game/bosses/BossHitPoints.h"

#include <gtest/gtest.h>

namespace {

using Change = BossHitPoints::Change;

TEST(BossHitPointsTest, OnlyALowerValueHurtsAndOnlyTheStepToZeroKills) {
  struct Case {
    int from, to;
    Change change;
  };
  const Case cases[] = {{3, 3, Change::None},  {3, 4, Change::None},   {3, 2, Change::Hurt},
                        {2, 1, Change::Hurt},  {1, 0, Change::Killed}, {3, 0, Change::Killed},
                        {0, -1, Change::None}, {0, 0, Change::None},   {-1, 3, Change::None}};
  for (const Case& c : cases) {
    BossHitPoints points;
    points.hp = c.from;
    EXPECT_EQ(points.Set(c.to), c.change) << c.from << " -> " << c.to;
    // The value is stored even when nothing is reported, so 3 to 4 leaves 4 points.
    EXPECT_EQ(points.hp, c.to);
  }
}

TEST(BossHitPointsTest, AVolleyOfThirtyKnivesTakesOnePointAndThreeKnivesKill) {
  BossHitPoints points;
  constexpr int kVolley = 7;
  int hurt = 0;
  // TakeFrom remembers the id it last charged: the first call with 7 goes from 3 to 2 and the
  // other 29 do nothing.
  for (int i = 0; i < 30; ++i) hurt += points.TakeFrom(kVolley) == Change::Hurt;
  EXPECT_EQ(hurt, 1);
  EXPECT_EQ(points.hp, 2);
  EXPECT_EQ(points.TakeFrom(8), Change::Hurt);
  EXPECT_EQ(points.TakeFrom(8), Change::None);
  EXPECT_EQ(points.TakeFrom(9), Change::Killed);
  EXPECT_EQ(points.TakeFrom(10), Change::None);  // a knife after the death never kills again
  EXPECT_FALSE(points.alive());
}

}  // namespace
