/*
 * Checks that one call takes the goal off the experience and raises the level by one, leaving both
 * untouched below the goal.
 */
#include "game/core/PlayerLevel.h"

#include <gtest/gtest.h>

#include "game/core/Economy.h"

namespace {

TEST(PlayerLevelTest, ALevelIsGainedAtTheGoalAndOnlyOneACheck) {
  struct Case {
    double exp;
    int level;
    bool raised;
    double expAfter;
    int levelAfter;
  };
  const double goal2 = Economy::LevelExperienceGoal(2);  // 13.2 in single precision
  // In the third row 59.2 at level 1 pays 6 and keeps 53.2, though that would also cover level 2's
  // goal.
  const Case cases[] = {
      {5.9, 1, false, 5.9, 1}, {6, 1, true, 0, 2}, {6 + goal2 + 40, 1, true, goal2 + 40, 2}, {goal2, 2, true, 0, 3}};
  for (const Case& c : cases) {
    double exp = c.exp;
    int level = c.level;
    EXPECT_EQ(PlayerLevel::TryLevelUp(exp, level), c.raised) << c.exp;
    EXPECT_DOUBLE_EQ(exp, c.expAfter) << c.exp;
    EXPECT_EQ(level, c.levelAfter) << c.exp;
  }
}

}  // namespace
