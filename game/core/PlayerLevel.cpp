/*
 * Trades experience for a level in the caller's own variables, carrying the surplus towards the
 * next goal.
 */
#include "game/core/PlayerLevel.h"

#include "game/core/Economy.h"

bool PlayerLevel::TryLevelUp(double& curLevelExp, int& playerLevel) {
  const float goal = Economy::LevelExperienceGoal(playerLevel);
  if (curLevelExp < goal) return false;
  curLevelExp -= goal;
  playerLevel += 1;
  return true;
}
