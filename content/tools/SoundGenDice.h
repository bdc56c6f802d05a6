#pragma once
#include <cstdint>

namespace soundgen {

// A small fixed random generator (xorshift32): the same seed gives the same numbers on every machine and
// build, so every generated sound is the same from build to build.
class SoundGenDice {
 public:
  explicit SoundGenDice(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}

  uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // In [0, 1].
  float Unit() { return float(Next()) / float(UINT32_MAX); }
  // In [0, count).
  int Below(int count) { return int(Next() % uint32_t(count)); }

 private:
  uint32_t state_;
};

}  // namespace soundgen
