/*
 * Waits kLifetime of game time after Start, then destroys the whole object, not just this
 * component.
 */
#include "game/scenery/DestroyParticle.h"

#include "engine/core/GameObject.h"

void DestroyParticle::Start() { StartCoroutine(IDestroy()); }

engine::Routine DestroyParticle::IDestroy() {
  co_await engine::WaitForSeconds{kLifetime};
  engine::GameObject::Destroy(gameObject());
}
