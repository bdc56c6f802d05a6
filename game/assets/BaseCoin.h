#pragma once
#include "game/assets/UnitPool.h"

// A flying coin or diamond of the coin pool.
class BaseCoin : public UnitPool {
 public:
  static constexpr int kCoin = 0;
  static constexpr int kDiamond = 1;
  int id = kCoin;
};
