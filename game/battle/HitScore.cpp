/*
 * Turns a hit streak into coins and a sound pitch, and adds coins to a score without wrapping.
 */
#include "game/battle/HitScore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr int kMaxMultiplier = 5;
constexpr float kMaxPitch = 1.5f;
}  // namespace

double HitScore::Increment(int hitFire, double averageProfit) {
  float m = float(std::min(hitFire, kMaxMultiplier));
  float product = 0.5f * m * float(averageProfit);
  return std::floor(double(product));
}

void HitScore::AddTo(int64_t& score, double amount) {
  // Written as a negated test so that NaN, too, is turned away.
  if (!(amount > 0)) return;
  const double room = double(std::numeric_limits<int64_t>::max() - score);
  score = amount >= room ? std::numeric_limits<int64_t>::max() : score + int64_t(amount);
}

// A streak of 2 plays at 1.0; from 7 on the pitch stays 1.5.
float HitScore::Hit2Pitch(int hitFire) { return std::min(float(hitFire - 2) * 0.1f + 1.0f, kMaxPitch); }
