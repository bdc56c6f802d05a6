/*
 * Waits out its lifetime in a coroutine, then destroys its own object.
 */
#include "game/bosses/BossGhost.h"

#include "engine/core/GameObject.h"

void BossGhost::Start() { StartCoroutine(IVanish()); }

engine::Routine BossGhost::IVanish() {
  co_await engine::WaitForSeconds{kLifeSeconds};
  engine::GameObject::Destroy(gameObject());
}
