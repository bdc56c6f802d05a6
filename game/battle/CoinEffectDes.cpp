/*
 * Start launches a routine that waits, then destroys the whole object.
 */
#include "game/battle/CoinEffectDes.h"

#include "engine/core/GameObject.h"

void CoinEffectDes::Start() { StartCoroutine(IVanish()); }

engine::Routine CoinEffectDes::IVanish() {
  co_await engine::WaitForSeconds{kLifeSeconds};
  engine::GameObject::Destroy(gameObject());
}
