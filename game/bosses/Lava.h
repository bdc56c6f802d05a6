#pragma once
#include "engine/anim/Animator.h"
#include "game/bosses/BaseBoss.h"

// The lava boss: it rises from its pool at the reveal and keeps moving by its animation; its hit volume is a
// separate moving part (LavaTrigger). It does not pop when hit.
class Lava : public BaseBoss {
 public:
  static constexpr const char* kRiseState = "Rise";

  engine::Ref<engine::GameObject> bossObj;
  engine::Ref<engine::GameObject> deadEffect;
  engine::Ref<engine::Animator> bossAnim;
  bool isPlayAnim = false;

  void Update() override;
  void ShowBoss() override;
  void HideBoss() override;
  void ScaleBoss() override {}
  // A skill fan reached the hit volume.
  void TakeSkill(engine::Collider* other) { TakeSkillHit(other); }
};
