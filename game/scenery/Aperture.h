#pragma once
#include "engine/core/Component.h"

// A ring of light turning backwards about its own forward axis.
class Aperture : public engine::Component {
 public:
  static constexpr float kSpeed = 20.0f;  // degrees per second

  void Update() override;
};
