#pragma once
#include "engine/core/Component.h"

// The faster of the two light rings, turning backwards about its own forward axis.
class Aperture2 : public engine::Component {
 public:
  static constexpr float kSpeed = 30.0f;  // degrees per second

  void Update() override;
};
