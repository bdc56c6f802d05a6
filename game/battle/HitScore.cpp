/*
 * Pure arithmetic on the streak, whose caps stop long streaks from paying more.
 */
#include "game/battle/HitScore.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kMaxMultiplier = 5;
constexpr float kMaxPitch = 1.5f;
}  // namespace

double HitScore::Increment(int hitFire, double averageProfit) {
  float m = float(std::min(hitFire, kMaxMultiplier));
  float product = 0.5f * m * float(averageProfit);
  return std::floor(double(product));
}

// Streak 2 gives 1.0, streak 5 gives 1.3.
float HitScore::Hit2Pitch(int hitFire) { return std::min(float(hitFire - 2) * 0.1f + 1.0f, kMaxPitch); }
