#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// An afterimage the disco boss leaves where it teleported from; it vanishes after a second.
class BossGhost : public engine::Component {
 public:
  static constexpr float kLifeSeconds = 1.0f;

  void Start() override;

 private:
  engine::Routine IVanish();
};
