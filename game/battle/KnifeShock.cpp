#include "game/battle/KnifeShock.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/battle/Knife.h"
#include "game/battle/Target.h"
#include "game/bosses/BaseBoss.h"
#include "game/core/DynamicData.h"
#include "game/core/EventManager.h"

void KnifeShock::Update() {
  Knife* owner = GetComponentInParentKnife();
  bool thrown = owner && owner->isLaunching;
  const bool aiming = !thrown && !DynamicData::Instance().isCoinLevel;
  if (lineObj) lineObj->SetActive(aiming);
  DrawAim(aiming);
  if (!CastAim(hit)) return;
  if (hit.collider->gameObject()->tag != "Core" || isGuide) return;
  // Only a standing target's aim mark holds the knife.
  const Target* marked = hit.collider->gameObject()->GetComponentInParent<Target>();
  if (marked && (marked->isTrigger || marked->isBeAttack)) return;
  isGuide = true;
  DynamicData::Instance().isGuideLine = true;
  if (EventManager* bus = EventManager::Instance()) bus->TriggerEvent(EventKey::EventPointTwo);
}

bool KnifeShock::CastAim(engine::RaycastHit& out) const {
  engine::Transform* blade = transform();
  return engine::Physics::Raycast(blade->position(), -blade->up(), kAimLength, kAimMask, out);
}

void KnifeShock::OnDisable() { highlight_.Show(nullptr); }

void KnifeShock::DrawAim(bool aiming) {
  Aim aim = aiming ? FindAim() : Aim{};
  highlight_.Show(aim.object);
  if (!aiming || !lineObj) return;
  engine::Transform* line = lineObj->transform();
  const float fromPoint = glm::length(line->position() - transform()->position());
  const float perUnit = std::max(line->parent() ? line->parent()->lossyScale().y : 1.0f, 1e-4f);
  line->localScale = {1.0f, std::max(aim.distance - fromPoint, 0.0f) / perUnit, 1.0f};
}

// Targets already hit (falling with a knife, or broken) are passed over: a throw cannot hit them.
KnifeShock::Aim KnifeShock::FindAim() const {
  engine::Transform* blade = transform();
  for (const engine::RaycastHit& now :
       engine::Physics::RaycastAll(blade->position(), -blade->up(), kAimLength, kAimMask)) {
    engine::GameObject* object = now.collider->gameObject();
    if (auto* target = object->GetComponent<Target>(); target && (target->isTrigger || target->isBeAttack)) continue;
    // The boss answers when the flight would really reach into the volume its hit test reads; its other
    // parts do not stop a knife.
    if (auto* boss = object->GetComponentInParent<BaseBoss>()) {
      if (now.collider != boss->bossCollider.get() || !ReachesInto(*boss, blade->position(), -blade->up())) continue;
      return {boss->gameObject(), now.distance};
    }
    return {object, now.distance};
  }
  return {};
}

// The boss counts a knife whose point is inside its hit volume in some frame of the flight; the point moves
// a whole physics step at a time, so a line that only grazes the volume passes through it unseen. The
// line must cross it for at least one step's length.
bool KnifeShock::ReachesInto(const BaseBoss& boss, const glm::vec3& from, const glm::vec3& along) const {
  auto* volume = dynamic_cast<engine::SphereCollider*>(boss.bossCollider.get());
  Knife* owner = GetComponentInParentKnife();
  if (!volume || !owner) return true;
  const glm::vec3 centre = volume->worldCenter();
  const glm::vec3 scale = volume->transform()->lossyScale();
  const float radius = volume->radius * std::max({scale.x, scale.y, scale.z});
  const glm::vec3 toCentre = centre - from;
  const float ahead = glm::dot(toCentre, along);
  const float offSquared = glm::dot(toCentre, toCentre) - ahead * ahead;
  const float halfStep = 0.5f * owner->launch_Speed * engine::Time::fixedDeltaTime;
  return radius * radius - offSquared >= halfStep * halfStep;
}

engine::GameObject* KnifeShock::AimObject() const { return FindAim().object; }

std::string KnifeShock::AimName() const {
  engine::GameObject* object = AimObject();
  return object ? object->name : std::string();
}

void KnifeShock::PauseShock() { StartCoroutine(IPauseKinematic()); }

engine::Routine KnifeShock::IPauseKinematic() {
  co_await engine::WaitForSeconds{kFreezeSeconds};
  PauseKinematic();
  // Both times count from the start of the routine: 0.5 s, then 5.0 - 0.5 = 4.5 s more, so removal
  // comes at 5 s.
  co_await engine::WaitForSeconds{kRemoveSeconds - kFreezeSeconds};
  engine::GameObject::Destroy(gameObject());
}

void KnifeShock::PauseKinematic() {
  if (auto* body = GetComponent<engine::Rigidbody>()) body->isKinematic = true;
}

Knife* KnifeShock::GetComponentInParentKnife() const { return gameObject()->GetComponentInParent<Knife>(); }
