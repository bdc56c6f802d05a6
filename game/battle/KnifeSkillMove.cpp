/*
 * Launches the knife once, then checks on each physics step whether it should be removed.
 */
#include "game/battle/KnifeSkillMove.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/TargetManager.h"
#include "game/core/DynamicData.h"
#include "game/core/Utils.h"

void KnifeSkillMove::Start() {
  rigid = GetComponent<engine::Rigidbody>();
  isFire = true;
}

void KnifeSkillMove::FixedUpdate() {
  TargetManager* level = TargetManager::Instance();
  if (!Utils::IsInView(transform()->position()) && level && !level->GetKnife()) {
    if (DynamicData::Instance().isBegain) level->ChangeKnife();
    engine::GameObject::Destroy(gameObject());
    return;
  }
  // isFire is a one-shot: the velocity is set on a single step and later steps leave the body's
  // motion to the physics.
  if (!isFire || !rigid) return;
  rigid->SetVelocity(-transform()->up() * speed);
  isFire = false;
}
