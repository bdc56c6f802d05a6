#pragma once
#include <array>

// Analytics counters of the record. They live in memory only and start fresh with every process.
struct UmengStatisticsInfo {
  bool firstBeginGameUserCount = true;
  bool firstClickLeftStrengthenCount = true;
  bool firstWingmanUnLockBtnCount = true;
  int firstUnlockWingmanUserCount = 0;
  // The counters between the first and the last one; nothing in the game reads or names them.
  std::array<int, 47> counters{};
  int mergeNewPlaneCount = 0;
};
