#pragma once
#include "engine/core/Component.h"

// A stone turning about its own up axis.
class StoneSelfRotate : public engine::Component {
 public:
  float rotateSpeed = 15.0f;  // degrees per second

  void Update() override;
};
