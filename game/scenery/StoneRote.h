#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// A floating stone circling a point of the arena.
class StoneRote : public engine::Component {
 public:
  engine::Ref<engine::Transform> target;
  float speed = 15.0f;  // degrees per second

  void Update() override;
};
