#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Lava;

// The lava boss's own hit volume, on the moving part of its body: skill fans that reach it hurt the boss.
class LavaTrigger : public engine::Component {
 public:
  engine::Ref<Lava> lava;

  void OnTriggerEnter(engine::Collider* other) override;
};
