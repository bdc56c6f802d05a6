/*
 * Stateless angle arithmetic for the aim's swing: Normalize brings an angle into the range NextDir
 * expects, and NextDir picks the direction from it.
 */
#include "game/battle/KnifeSwing.h"
#include "game/battle/ArenaThemes.h"

#include <cmath>

int KnifeSwing::NextDir(float z, int dir, bool bossRange) {
  if (bossRange) {
    // The low end wraps: -31 reads as 329 and gives 1, while 335 keeps dir.
    if (z >= 90.0f && z < 180.0f) return -1;
    if (z > 270.0f && z <= 330.0f) return 1;
    return dir;
  }
  if (z >= 180.0f && z < 270.0f) return -1;
  if (z == 0.0f || (z > 270.0f && z <= 360.0f)) return 1;
  return dir;
}

bool KnifeSwing::BossRange(int curBatch, int sumBatch, int themeId) {
  const ArenaThemeRow* theme = ArenaThemes::Of(themeId);
  return curBatch == sumBatch && theme && theme->bossStageMoves;
}

float KnifeSwing::Normalize(float degrees) {
  float z = std::fmod(degrees, 360.0f);
  if (z < 0.0f) z += 360.0f;
  // Rounding noise of a quaternion read-back must not turn 0 into 359.99...
  if (z > 359.999f) z = 0.0f;
  return z;
}
