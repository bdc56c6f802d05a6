/*
 * Builds one target unit per kind and registers the builders by path; Pooled fetches the pool's
 * template through the same path. The unit carries the pooling and movement components, while its
 * child body carries the collider, the visual, the smash effect and the sensor. AddGuideMarks
 * later extends a finished unit with a glow and an aim mark, and records both on its Target.
 */
#include "content/builders/battle/TargetTemplate.h"

#include "content/builders/battle/BattleEffects.h"
#include "content/builders/battle/PoolTemplates.h"
#include "content/builders/battle/TargetArt.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/BaseTarget.h"
#include "game/battle/Target.h"
#include "game/battle/TargetMove.h"
#include "game/battle/TargetObj.h"
#include "game/scenery/DestroyParticle.h"

namespace {

using engine::GameObject;

// The collider is the drawn round: what the aiming line meets is what a player sees it meet.
constexpr float kColliderRadius = TargetArt::kRadius;
// The sensor reaches 0.2862 against the round's 0.265, so it meets another target's round at a
// centre distance of about 0.551, before the rounds themselves touch at 0.53.
constexpr float kSensorMargin = 1.08f;
// The radius is 0.318. Even in the target's own plane, 0.14 behind the mark's centre, the sphere
// still measures about 0.286 across its radius, more than the target's 0.265. Shrinking it or
// moving it further ahead can let a ray in that plane reach the target first.
constexpr float kCoreRadius = TargetArt::kRadius * 1.2f;  // the aiming ray meets the mark before the target
constexpr float kCoreAhead = -0.14f;                      // towards the camera
constexpr glm::vec4 kGlowColour{1.0f, 0.93f, 0.35f, 0.75f};

GameObject* Build(int kind, GameObject* parent) {
  GameObject* unit = GameObject::Create("Target" + std::to_string(kind), parent);
  unit->SetActive(false);
  auto* pooled = unit->AddComponent<BaseTarget>();
  pooled->id = kind;
  pooled->poolType = PoolManager::TargetPool;
  auto* mover = unit->AddComponent<TargetMove>();

  GameObject* body = GameObject::Create("Target", unit);
  body->tag = "Target";
  body->layer = TargetTemplate::kAimLayer;
  body->AddComponent<engine::SphereCollider>()->radius = kColliderRadius;
  auto* rigid = body->AddComponent<engine::Rigidbody>();
  rigid->isKinematic = true;
  rigid->useGravity = false;
  auto* target = body->AddComponent<Target>();

  GameObject* visual = GameObject::Create("target", body);
  visual->AddComponent<engine::MeshRenderer>(TargetArt::Of(kind), engine::Material::Lit(glm::vec4(1.0f)));
  // The effect hangs on the body beside the visual, not below it, so the chips can show while the
  // intact target is hidden.
  engine::ParticleSystem* boom = BattleEffects::Chips("boom", body, TargetArt::Light(kind), TargetArt::Dark(kind));
  boom->gameObject()->AddComponent<DestroyParticle>();
  boom->gameObject()->SetActive(false);

  GameObject* sensor = GameObject::Create("Sensor", body);
  auto* sphere = sensor->AddComponent<engine::SphereCollider>();
  sphere->radius = kColliderRadius * kSensorMargin;
  sphere->isTrigger = true;
  sensor->AddComponent<TargetObj>()->target = target;

  target->target = visual;
  target->boom = boom->gameObject();
  target->targetMove = mover;
  unit->SetActive(true);
  return unit;
}

const bool registered = [] {
  for (int kind = 1; kind <= TargetArt::kKinds; ++kind)
    engine::Resources::Register(TargetTemplate::Path(kind), [kind](GameObject* parent) { return Build(kind, parent); });
  return true;
}();

}  // namespace

std::string TargetTemplate::Path(int kind) { return "Prefabs/Targets/Target" + std::to_string(kind); }

GameObject* TargetTemplate::Pooled(int kind) { return PoolTemplates::Get(Path(kind), PoolManager::TargetPool); }

void TargetTemplate::AddGuideMarks(GameObject* unit, bool lit) {
  auto* target = unit->GetComponentInChildren<Target>(true);
  // A unit without a Target is left as it was. The unit itself must not be null.
  if (!target) return;
  GameObject* body = target->gameObject();
  GameObject* glow = GameObject::Create("lightTarget", body);
  // Positive z is away from the camera, so the glow lies behind the target and shows around its
  // rim.
  glow->transform()->localPosition = {0.0f, 0.0f, 0.06f};
  auto glowLook = engine::Material::Transparent(kGlowColour);
  glowLook.emission = {0.5f, 0.45f, 0.1f, 0.0f};
  glow->AddComponent<engine::MeshRenderer>(TargetArt::Glow(), glowLook);
  glow->SetActive(lit);

  GameObject* core = GameObject::Create("core", body);
  core->tag = "Core";
  core->layer = kAimLayer;
  core->transform()->localPosition = {0.0f, 0.0f, kCoreAhead};
  core->AddComponent<engine::MeshRenderer>(TargetArt::AimMark(), engine::Material::Unlit(glm::vec4(1.0f)));
  auto* sphere = core->AddComponent<engine::SphereCollider>();
  sphere->radius = kCoreRadius;
  sphere->isTrigger = true;
  // Target keeps one pointer for each mark. Calling this again on the same unit would add a second
  // pair and point Target at the newer one, so call it once per unit.
  target->lightTarget = glow;
  target->core = core;
}
