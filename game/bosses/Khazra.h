#pragma once
#include "engine/physics/Rigidbody.h"
#include "game/bosses/BaseBoss.h"
#include "game/bosses/KhazraLeap.h"

// The swamp boss: it waits under the water and leaps straight up every few seconds, on alternate sides,
// splashing where it breaks the surface.
class Khazra : public BaseBoss {
 public:
  static constexpr float kSplashLift = 0.4f;

  engine::Ref<engine::Rigidbody> rigid;
  float jump_speed = 10.0f;
  // The leap rhythm: timer, isRight and r.
  KhazraLeap leap;
  bool isJump = false;
  engine::Ref<engine::GameObject> zhaozeEffect;
  engine::Ref<engine::GameObject> taoguai;
  engine::Ref<engine::GameObject> posui;
  engine::RoutineHandle upGravity;
  bool isShowBoss = false;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void ShowBoss() override;
  void HideBoss() override;
  void ScaleBoss() override;

 private:
  void Leap();
  void Splash();
  engine::Routine UpdateGravity(glm::vec3 velocity);
};
