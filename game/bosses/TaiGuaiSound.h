#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

// Sound cues of an animated boss, called by its animation ("ShowUp" as it leaves the ground, "ShowDown" as
// it lands); the hit point bar floats above the moving body.
class TaiGuaiSound : public engine::Component {
 public:
  static constexpr float kBarLift = 1.5f;

  engine::Ref<engine::ParticleSystem> particle;
  engine::Ref<engine::Transform> bossTran;
  engine::Ref<engine::GameObject> bossHp;

  void Awake() override;
  void Update() override;
  void ShowUp();
  void ShowDown();
};
