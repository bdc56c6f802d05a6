#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

// Sound cues of the snow boss's jump, called by its animation; a trail shows while it is in the air, and the
// bar and the landing dust follow the moving body.
class SnowBossSound : public engine::Component {
 public:
  static constexpr float kBarLift = 1.5f;
  static constexpr float kDustDrop = 0.5f;

  engine::Ref<engine::ParticleSystem> particle;
  engine::Ref<engine::Transform> bossTran;
  engine::Ref<engine::GameObject> bossHp;
  engine::Ref<engine::GameObject> tirl;

  void Awake() override;
  void Update() override;
  void ShowUp();
  void ShowDown();
};
