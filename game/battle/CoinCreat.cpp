/*
 * Copies the pig template under this spawner, with an unrotated local pose so it inherits the
 * spawner's direction, and activates it once placed.
 */
#include "game/battle/CoinCreat.h"

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

void CoinCreat::CreatCoinPig() {
  if (!coinObj) return;
  engine::GameObject* pig = engine::Prefab::Instantiate(*coinObj, gameObject());
  if (!pig) return;
  engine::Transform* t = pig->transform();
  t->localPosition = {0.0f, engine::Random::Range(-kSpread, kSpread), 0.0f};
  t->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  pig->SetActive(true);
  go = pig;
}
