#pragma once
#include "engine/core/Component.h"

// The boss's small hit point bar: its fill slides left by one step for each point lost.
class BossHp : public engine::Component {
 public:
  static constexpr float kStep = 0.08f;

  // Local x of the bar at that many hit points: 0 when full, 0.08 at 2, 0.16 at 1 or less.
  static float BarX(double hp);
  void SetHp(double hp);
};
