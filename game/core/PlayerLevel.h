#pragma once

// The player level: merges add experience, and a level is gained once the experience reaches the goal of
// the current level (Economy::LevelExperienceGoal). One check raises at most one level.
class PlayerLevel {
 public:
  // Takes the goal off curLevelExp and raises playerLevel by one when the experience reaches it; true then.
  static bool TryLevelUp(double& curLevelExp, int& playerLevel);
};
