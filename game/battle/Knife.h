#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <glm/glm.hpp>

namespace engine {
class Rigidbody;
}  // namespace engine
class KnifeObj;
class KnifeShock;

// A knife on a stand: it swings in the physics step until a press throws it, then flies straight at
// constant speed until it sticks, smashes through, hits the floor or ground, or leaves the view. A throw that
// hits nothing is a miss: one knife less and the streak is broken (the coin level's throws are never misses).
// Whatever a flight touched on its way (a knife knocked to a stop by what it smashed), it ends after
// kMaxFlightSeconds as if it had left the view — at once, or when a camera turn, during which no flight ends,
// is over.
class Knife : public engine::Component {
 public:
  // The last id handed out in this process; every new knife's id is larger than any earlier one.
  static inline int knifeIdMax = 1;

  float jump_speed = 10.0f;
  float rota_Speed = 250.0f;
  float launch_Speed = 20.0f;
  engine::Ref<engine::GameObject> topTrail;
  engine::Ref<engine::GameObject> bottomTrail;
  engine::Ref<engine::GameObject> gas;
  engine::Ref<engine::GameObject> chopping;
  engine::Ref<engine::GameObject> fire;
  engine::Ref<KnifeObj> knifeObj;
  engine::Ref<engine::GameObject> knife;
  engine::Ref<engine::Transform> topKnife;
  engine::Ref<engine::Transform> bottomKnife;
  int id = 1;
  engine::Ref<engine::Rigidbody> rigid;
  bool isLanding = false;
  bool isLaunching = false;
  bool isFloor = false;
  bool hitFire = false;
  bool isHitBoss = false;
  bool isKnifeSkill = false;
  engine::Ref<KnifeShock> knifeShock;

  engine::GameObject* _knifeObj() const;
  engine::GameObject* _fire() const { return fire.get(); }
  bool _isLaunching() const { return isLaunching; }
  bool isHit() const;
  bool _hitFire() const { return hitFire; }

  // Listens for throws from its creation: a press in the knife's first frame comes before its Start.
  void Awake() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  // The throw of a normal batch or the boss.
  void LaunchKnife();
  // The throw of the coin level: along the root's own up, and off the stand at once.
  void KnifeLaunch();
  // The jump (nothing in the game raises it).
  void UpKnife();
  // The knife smashed something and flies on.
  void DesTarget();
  // The knife struck the boss and flies on.
  void FireHitBoss();
  // The knife sticks where it is.
  void SetParentKnife();
  // Back on the stand.
  void ResetPos();
  // Longer than any throw takes to leave the view at launch_Speed.
  static constexpr float kMaxFlightSeconds = 3.0f;

  // In front of the main camera and inside its viewport.
  static bool IsInView(const glm::vec3& worldPos);

  // The local swing angle about z, in [0, 360).
  float angle() const;

 private:
  static constexpr float kStandTilt = 5.0f;
  static constexpr float kGravity = 9.81f;
  static constexpr float kLeftoverSeconds = 5.0f;

  void Swing();
  void HoldOnStand();
  void LostFromSight();
  void OnFloor();
  void OnPlane();
  void CountMiss();
  void PlayMissSound() const;
  void NextKnifeAfterLanding() const;
  void MoveIntoKills(engine::GameObject* object) const;
  void Throw(const glm::vec3& direction, bool coinLevel);
  void FireSkill();
  engine::Collider* RootCollider() const;
  engine::Routine UpdateGravity(glm::vec3 velocity);
  engine::Routine IDestroyLater();

  bool CountFlight();
  void LogOverlongFlight() const;

  bool subscribed_ = false;
  // Thrown by the coin level's sweep: landing without a hit is no miss.
  bool coinThrow_ = false;
  float flightSeconds_ = 0.0f;
  engine::RoutineHandle gravityCor_;
};
