/*
 * Sets up the two manager objects a battle needs, each kept inactive until its pools or templates
 * are filled in, so that whatever runs on activation finds them complete.
 */
#include "content/builders/battle/BattleWorld.h"

#include "content/builders/battle/ArenaBuilder.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "game/assets/BasePool.h"
#include "game/assets/PoolManager.h"
#include "game/scenery/PlaneManager.h"

using engine::GameObject;

void BattleWorld::AddPools() {
  GameObject* object = GameObject::Create("PoolManager");
  object->SetActive(false);
  auto* manager = object->AddComponent<PoolManager>();
  // Each pool hangs under the inactive manager, so it too stays dormant until the manager is
  // switched on.
  for (auto type : {PoolManager::TargetPool, PoolManager::SceneryPool})
    manager->infos.push_back({type, GameObject::Create("Pool", object)->AddComponent<BasePool>()});
  object->SetActive(true);
}

PlaneManager* BattleWorld::AddPlaneManager() {
  GameObject* object = GameObject::Create("PlaneManager");
  object->SetActive(false);
  auto* manager = object->AddComponent<PlaneManager>();
  manager->_isDestory = true;
  // Themes count from 1 and the list from 0: theme 1 lands at planes[0].
  for (int theme = 1; theme <= PlaneManager::kThemes; ++theme)
    manager->planes.push_back(engine::Resources::Load(ArenaBuilder::Path(theme)));
  manager->planeGuide = engine::Resources::Load(ArenaBuilder::GuidePath());
  object->SetActive(true);
  return manager;
}
