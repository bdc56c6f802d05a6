#pragma once
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/bosses/BaseBoss.h"
#include "game/bosses/WitchGlide.h"

// The witch glides from side to side above her stand. She is never revealed: her fight uses the points she
// starts with, misses play the plain miss sound, and skill knives do not hurt her.
class Witch : public BaseBoss {
 public:
  static constexpr glm::vec3 kStartPlace{WitchGlide::kStartX, 3.0f, 0.0f};

  engine::Ref<engine::Rigidbody> rigid;
  bool isJump = false;
  engine::Ref<engine::ParticleSystem> effect;
  engine::Ref<engine::GameObject> taoguai;
  engine::Ref<engine::GameObject> posui;
  // speed and upDis.
  WitchGlide glide;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void HideBoss() override;
};
