#pragma once
#include "game/assets/UnitPool.h"

// The pooled unit of a target; id is the target kind a batch asks the pool for.
class BaseTarget : public UnitPool {
 public:
  int id = 0;
};
