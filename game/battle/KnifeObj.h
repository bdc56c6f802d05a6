#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

// The visual knife inside a Knife: its pop onto the stand, its spin in a jump, the flags others read, and
// the skill fan that flies out of it.
class KnifeObj : public engine::Component {
 public:
  float rota_Speed = 350.0f;
  engine::RoutineHandle rota;
  bool isRotate = false;
  bool isHit = false;
  bool isLaunching = false;
  engine::Ref<engine::GameObject> knifeSkill;
  engine::Ref<engine::Transform> skillPoint;
  engine::RoutineHandle skillCor;

  void Start() override;
  void OnDisable() override;

  // Pops the visual knife in: 0.5, to 2.3, then 2.
  void Scale();
  void RotateKnife();
  // Fires the fan of skill knives for the knife with that id.
  void Skill(int id = 0);

 private:
  static constexpr int kReliveFan = 30;
  static constexpr float kFanHoldSeconds = 0.5f;

  void MakeFan(int count, int id);
  engine::GameObject* MakeSkillKnife(int id);
  void LeaveSkillPoint();
  engine::Routine IRotate();
  engine::Routine ISkill();
};
