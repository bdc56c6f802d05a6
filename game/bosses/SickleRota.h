#pragma once
#include "engine/core/Component.h"

// Spins a boss's prop (the witch's sickle) about a slanted axis of its own.
class SickleRota : public engine::Component {
 public:
  float speed = 20.0f;
  float speed2 = 20.0f;

  void Update() override;
};
