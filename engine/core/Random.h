#pragma once
#include <cstdint>

namespace engine {

// The one random service of the game, seedable from the command line so runs can be repeated.
class Random {
 public:
  static void Seed(uint32_t seed);
  static float value();                                  // uniform in [0, 1]
  static int Range(int minInclusive, int maxExclusive);  // returns min when max <= min
  static float Range(float minInclusive, float maxInclusive);
  // Numbers drawn since the last seed: two runs that part draw differently, which a replay checks for.
  static uint64_t draws();
};

}  // namespace engine
