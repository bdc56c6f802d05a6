#pragma once
#include "engine/core/Component.h"

// Drifts forward at speed and never leaves the band of heights -1..1.
class MoveTarget : public engine::Component {
 public:
  float speed = 1.0f;

  void Update() override;
};
