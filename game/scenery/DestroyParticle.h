#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// Removes a one-off effect (a burst, a puff) once it has played.
class DestroyParticle : public engine::Component {
 public:
  static constexpr float kLifetime = 1.5f;

  void Start() override;

 private:
  engine::Routine IDestroy();
};
