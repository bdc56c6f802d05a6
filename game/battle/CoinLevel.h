#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/battle/CoinSpawnSchedule.h"

class CoinCreat;

// The coin bonus level after a boss: while its object is shown, pigs come from both sides, one a second at
// first, then in pairs.
class CoinLevel : public engine::Component {
 public:
  engine::Ref<CoinCreat> left;
  engine::Ref<CoinCreat> right;
  // timer and timerFornt.
  CoinSpawnSchedule schedule;

  void Start() override;
  void Update() override;
};
