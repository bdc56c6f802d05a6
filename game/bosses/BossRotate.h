#pragma once
#include "engine/core/Component.h"

// Spins a boss prop about its own x axis.
class BossRotate : public engine::Component {
 public:
  static constexpr float kDegreesPerSecond = 200.0f;

  void Update() override;
};
