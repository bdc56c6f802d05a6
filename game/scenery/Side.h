#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Keeps its object turned as another one is (the second face of a ring, a mirrored side piece).
class Side : public engine::Component {
 public:
  engine::Ref<engine::Transform> target;

  void Update() override;
};
