#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine
class Knife;
class TargetMove;

// One thing to hit. It bobs, patrols and spins as its level draws, and tests the flying knife itself every
// frame: below a streak of three the knife sticks and the target falls with it; from three on the target is
// smashed and the knife flies on. Skill knives (tag "Skill") smash it on contact.
class Target : public engine::Component {
 public:
  // How near a knife point must come to the collider to touch it.
  static constexpr float kTouchDistance = 0.05f;

  bool isBeAttack = false;
  engine::Ref<engine::GameObject> target;
  float ran = 1.0f;
  float moveY = 0.06f;
  bool isTrigger = false;
  engine::Ref<Knife> knife;
  glm::vec3 pos{0.0f};
  glm::vec3 pos2{0.0f};
  float speed = 1.0f;
  float upDis = 1.5f;
  float RotaSpeed = 5.0f;
  float tempRan = 1.0f;
  bool isMove = false;
  bool isRotate = false;
  int rotateDir = 1;
  engine::Ref<TargetMove> targetMove;
  engine::Ref<engine::GameObject> boom;
  engine::Ref<engine::GameObject> lightTarget;
  engine::Ref<engine::GameObject> core;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider* other) override;

  // Endless idle bob of the local height.
  void DoPlayMove();
  // Patrol and spin of this frame.
  void Move();
  // How it moves as seen: "patrol" (up and down, as far as it gets between two turns), "spin", "bob", or
  // "still" for a patroller that does not get anywhere.
  std::string Motion() const;
  // The pop of a sticking hit.
  void ScaleTarget();
  void KillAnim();

 private:
  static constexpr float kLifeAfterHit = 5.0f;
  static constexpr float kBobSeconds = 2.0f;
  static constexpr float kLowestPatrol = -0.5f;
  // A patrol leg shorter than this is not seen as moving.
  static constexpr float kVisibleLeg = 0.02f;

  void DrawMotion();
  bool Touches(Knife* flying);
  static bool SweepTouches(const engine::Collider& own, const glm::vec3& from, const glm::vec3& to, glm::vec3& closest,
                           glm::vec3& at);
  void Stick(Knife* flying);
  void Smash(Knife* flying);
  void SkillKill(engine::Collider* skill);
  void DropCore();
  void MoveUnitToKills();
  // The shared tail of every hit: streak, sounds, score and its pop-up at feedbackPos.
  void HitTail(const glm::vec3& feedbackPos, bool clearGuideLine);
  void Finish();
  engine::Routine IDestroyLater();
  engine::Collider* OwnCollider() const;

  // Where the knife's points were last frame, so a fast knife is tested along its way.
  int lastKnifeId_ = 0;
  glm::vec3 lastTip_{0.0f};
  glm::vec3 lastHandle_{0.0f};
  glm::vec3 contactShift_{0.0f};
  // The patrol's way since its last turn, and the way between the two turns before.
  float leg_ = 0.0f;
  float lastLeg_ = 0.0f;
};
