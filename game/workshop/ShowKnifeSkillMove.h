#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

// One knife of the merge dialog's skill fan: in the first physics step after it appears it is sent off
// towards its tip (its -up) at speed, and its copy of the preview template goes 1.5 s of game time later.
class ShowKnifeSkillMove : public engine::Component {
 public:
  static constexpr float kLifetime = 1.5f;

  float speed = 8.0f;
  bool isFire = false;
  engine::Ref<engine::Rigidbody> rigid;

  void Start() override;
  void FixedUpdate() override;

 private:
  engine::Routine DestroyParentLater();
};
