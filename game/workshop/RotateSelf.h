#pragma once
#include "engine/core/Component.h"

// Turns its object about its vertical axis by speed degrees every frame.
class RotateSelf : public engine::Component {
 public:
  float speed = 5.0f;
  void Update() override;
};
