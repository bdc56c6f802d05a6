#pragma once
#include "engine/core/Component.h"

// A short pulse of its object's size every few seconds (a beacon, a crystal).
class ScaleObj : public engine::Component {
 public:
  static constexpr float kInterval = 5.0f;

  float timer = 0.0f;

  void Update() override;

 private:
  void Pulse();
};
