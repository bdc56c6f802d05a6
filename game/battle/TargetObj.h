#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Target;

// A trigger part of a target: meeting another target turns the patrol round.
class TargetObj : public engine::Component {
 public:
  engine::Ref<Target> target;

  void OnTriggerEnter(engine::Collider* other) override;
};
