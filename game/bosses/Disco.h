#pragma once
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/bosses/BaseBoss.h"
#include "game/bosses/DiscoTeleport.h"

// The disco boss: shown when the camera reaches its stage; then every few seconds it teleports along an arc
// over its stand, leaving a fading afterimage, its head turned to the side it stands on.
class Disco : public BaseBoss {
 public:
  engine::Ref<engine::Rigidbody> rigid;
  // Seconds (real time) to the next teleport, and the arc it draws on.
  DiscoTeleport teleport;
  DiscoTeleport::Arc arc;
  bool isJump = false;
  engine::Ref<engine::ParticleSystem> effect;
  engine::Ref<engine::GameObject> taoguai;
  engine::Ref<engine::GameObject> posui;
  engine::Ref<engine::Transform> bossHead;
  engine::Ref<engine::GameObject> bossGhost;
  engine::Ref<engine::Animator> bossAnim;
  // The hit point bar's object, shown with the boss.
  engine::Ref<engine::GameObject> hpBar;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void ShowBoss() override;
  void HideBoss() override;
  void ScaleBoss() override;
  void BossMove();

 private:
  void LeaveGhost();
};
