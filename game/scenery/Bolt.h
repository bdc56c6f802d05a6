#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

// Lightning at uneven intervals: a flash of its particle effect and a thunder clap.
class Bolt : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> particle;
  float timer = 0.0f;
  float tempTime = 5.0f;

  void Update() override;
};
