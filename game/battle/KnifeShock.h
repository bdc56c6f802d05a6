#pragma once
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "game/battle/AimHighlight.h"

class BaseBoss;
class Knife;

// On the blade: the aiming line, the aiming ray (layer 13) and the blade's fall after striking the ground.
class KnifeShock : public engine::Component {
 public:
  static constexpr int kAimLayer = 13;
  static constexpr int kAimMask = 1 << kAimLayer;
  static constexpr float kAimLength = 10.0f;

  engine::RaycastHit hit;
  engine::Ref<engine::GameObject> lineObj;
  engine::Ref<engine::GameObject> knifeObj;
  bool isGuide = false;

  void Update() override;
  void OnDisable() override;
  // Freezes the blade 0.5 s later and removes it 5 s later.
  void PauseShock();
  void PauseKinematic();

  // The name of the object the aiming ray meets now, or empty.
  std::string AimName() const;
  // The object the aiming ray meets now (a target, or the boss for any of its parts), or null.
  engine::GameObject* AimObject() const;

 private:
  static constexpr float kFreezeSeconds = 0.5f;
  static constexpr float kRemoveSeconds = 5.0f;
  struct Aim {
    engine::GameObject* object = nullptr;  // the target, or the boss for any of its parts
    float distance = kAimLength;           // from the blade, along the flight
  };
  Aim FindAim() const;
  // The line runs from the point to what the flight meets, and that thing is lit, while the knife aims.
  void DrawAim(bool aiming);
  bool ReachesInto(const BaseBoss& boss, const glm::vec3& from, const glm::vec3& along) const;
  bool CastAim(engine::RaycastHit& out) const;
  AimHighlight highlight_;
  Knife* GetComponentInParentKnife() const;
  engine::Routine IPauseKinematic();
};
