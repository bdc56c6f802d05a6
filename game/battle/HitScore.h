#pragma once
#include <cstdint>

// What one hit is worth: the coins it adds to the battle's score and the pitch of its "Hit2" sound, both by
// the streak including this hit.
class HitScore {
 public:
  // The integer part of 0.5 * min(streak, 5) * averageProfit, computed in single precision as the game
  // always has; held in a double so that high-level knives never wrap.
  static double Increment(int hitFire, double averageProfit);
  // The battle's score (DynamicData.hitCount) grown by amount, held at int64's largest value instead of
  // wrapping; nothing that is not a positive number is added.
  static void AddTo(int64_t& score, double amount);
  static float Hit2Pitch(int hitFire);
};
