#pragma once
#include "engine/core/Component.h"
#include "game/assets/PoolManager.h"

// Base of every pooled object. The names run the other way from what one might expect: OnStore runs when
// the unit is handed out (activates it), OnRestore when it is parked (deactivates it).
class UnitPool : public engine::Component {
 public:
  PoolManager::PoolType poolType = PoolManager::PoolNone;

  virtual void OnRestore();
  virtual void OnStore();
};
