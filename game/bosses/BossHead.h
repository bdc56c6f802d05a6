#pragma once
#include "engine/core/Component.h"

// The disco boss's head bobs up and down on its body.
class BossHead : public engine::Component {
 public:
  static constexpr float kTop = -0.9f;
  static constexpr float kBottom = -1.14f;

  float speed = 0.2f;

  void Update() override;
};
