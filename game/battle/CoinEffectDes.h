#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// A short coin effect that removes itself 1.5 s after it starts.
class CoinEffectDes : public engine::Component {
 public:
  static constexpr float kLifeSeconds = 1.5f;

  void Start() override;

 private:
  engine::Routine IVanish();
};
