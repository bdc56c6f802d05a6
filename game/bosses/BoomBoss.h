#pragma once
#include "engine/core/Component.h"

// The boss's death burst: its pieces (rigid bodies tagged "Boom") are pushed apart from the burst's centre.
class BoomBoss : public engine::Component {
 public:
  static constexpr float kReach = 0.5f;
  static constexpr float kForce = 0.01f;
  static constexpr float kForceRadius = 0.05f;

  void Boom();
};
