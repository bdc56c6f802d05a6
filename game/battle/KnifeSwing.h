#pragma once

// The aim's swing on the stand: the knife turns at a steady speed and reverses one step past each end of
// its range, 0..180 degrees, or -30..90 on the boss batch of the themes that move the boss stage.
class KnifeSwing {
 public:
  // The swing direction after reading the angle z (degrees in [0, 360)); dir is kept inside the range.
  static int NextDir(float z, int dir, bool bossRange);
  // Whether this batch swings in the boss range.
  static bool BossRange(int curBatch, int sumBatch, int themeId);
  // z read back into [0, 360).
  static float Normalize(float degrees);
};
