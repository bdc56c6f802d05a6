#pragma once

// When the coin level makes pigs: one a second during the opening five seconds, then a pair every 0.7 s.
class CoinSpawnSchedule {
 public:
  enum class Spawn { None, One, Pair };
  static constexpr float kOpeningSeconds = 5.0f;
  static constexpr float kSinglePeriod = 1.0f;
  static constexpr float kPairPeriod = 0.7f;

  float timer = kSinglePeriod;  // the first pig comes in the first frame
  float timerFornt = kOpeningSeconds;

  // Advances by one frame of dt seconds.
  Spawn Tick(float dt);
};
