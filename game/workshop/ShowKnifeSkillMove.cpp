/*
 * Start arms a one-shot flag that the first FixedUpdate spends on setting the velocity, while a
 * coroutine counts down to the removal.
 */
#include "game/workshop/ShowKnifeSkillMove.h"

#include "engine/core/GameObject.h"

void ShowKnifeSkillMove::Start() {
  rigid = GetComponent<engine::Rigidbody>();
  isFire = true;
  StartCoroutine(DestroyParentLater());
}

void ShowKnifeSkillMove::FixedUpdate() {
  if (!isFire) return;
  if (rigid) rigid->SetVelocity(-transform()->up() * speed);
  isFire = false;
}

engine::Routine ShowKnifeSkillMove::DestroyParentLater() {
  co_await engine::WaitForSeconds{kLifetime};
  // Destroying the parent takes everything else under it along.
  engine::GameObject* parent = gameObject()->parent();
  engine::GameObject::Destroy(parent ? parent : gameObject());
}
