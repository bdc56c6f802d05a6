#pragma once
#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"

class Knife;

// A coin pig of the coin level: it bobs up and down while it crosses the stage and goes after 10 s. A thrown
// knife that touches it (the knife flies on), a skill knife or a "Player" object breaks it into coins: the
// battle's score grows by the player's income per second.
class CoinMove : public engine::Component {
 public:
  static constexpr float kLifeSeconds = 10.0f;
  static constexpr float kReach = 0.01f;
  static constexpr float kCrossTo = 6.0f;
  static constexpr float kPanicSeconds = 3.0f;
  static constexpr float kSkillCharge = 0.112f;
  static constexpr const char* kPanicState = "Pig";

  engine::Ref<Knife> knife;
  bool isTrigger = false;
  engine::Ref<engine::GameObject> coinObj;
  engine::Ref<engine::GameObject> boom;
  engine::Ref<engine::Collider> pigCollider;
  engine::Ref<engine::Animator> anim;
  float moveY = 1.0f;
  float ran = 1.0f;
  bool isPig = false;
  glm::vec3 pos{0.0f};
  glm::vec3 pos2{0.0f};

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void DoMoveY();

 private:
  bool Touches(Knife* flying);
  void HitBy(Knife* flying);
  void Break();
  void AddIncome() const;
  engine::Routine IVanish();
};
