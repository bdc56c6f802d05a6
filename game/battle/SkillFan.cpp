/*
 * Sizes the skill fan and spreads its knives alternately to each side of the first.
 */
#include "game/battle/SkillFan.h"

#include <cmath>

float SkillFan::Angle(int i) {
  if (i <= 0) return 0.0f;
  float half = float(i) * 0.5f;
  float whole = std::floor(half);
  // Rounds an odd half up: i = 3 gives 1.5, k = 2, so -24 degrees.
  int k = int(whole) + (half - whole > 0.4f ? 1 : 0);
  float sign = i % 2 == 0 ? 1.0f : -1.0f;
  return sign * float(k) * kStep;
}

int SkillFan::Count(bool isRelive, int curMaxKnifeLevel) { return isRelive ? kReliveCount : curMaxKnifeLevel; }
