#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// A cloud drifting round a point of the arena, always facing it.
class Cloud : public engine::Component {
 public:
  engine::Ref<engine::Transform> target;
  float speed = 1.0f;  // degrees per second

  void Update() override;
};
