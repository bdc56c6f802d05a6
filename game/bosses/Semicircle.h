#pragma once
#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/bosses/BaseBoss.h"

// The snow boss: an animated body whose moving part (TaiGuai) carries the hit volume; revealed with a big
// burst of snow and a shake; it pops by its body's scale.
class Semicircle : public BaseBoss {
 public:
  static constexpr const char* kJumpState = "Jump";
  static constexpr float kGoDelay = 0.3f;

  engine::Ref<engine::ParticleSystem> effect;
  engine::Ref<engine::GameObject> taoguai;
  engine::Ref<engine::GameObject> posui;
  engine::Ref<engine::GameObject> bigBaiqiu;

  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void ShowBoss() override;
  void HideBoss() override;
  void ScaleBoss() override;
  void IsGo() { ShowHp(); }
  // What the moving part reports.
  void TakeSkill(engine::Collider* other) { TakeSkillHit(other); }
  void Landed(bool evenInWorkshop);

 private:
  engine::Routine IGo();
};
