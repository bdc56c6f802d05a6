/*
 * Builds one template object per path on first request, keeps it dormant under an inactive holder,
 * and hands it to the pool of the given type on each call.
 */
#include "content/builders/battle/PoolTemplates.h"

#include <map>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/assets/BasePool.h"

engine::GameObject* PoolTemplates::Holder() {
  static engine::Ref<engine::GameObject> holder;
  if (!holder) {
    holder = engine::GameObject::Create("PoolTemplates");
    holder->SetActive(false);
  }
  return holder.get();
}

engine::GameObject* PoolTemplates::Get(const std::string& path, PoolManager::PoolType type) {
  static std::map<std::string, engine::Ref<engine::GameObject>> made;
  engine::Ref<engine::GameObject>& templateObj = made[path];
  if (!templateObj) templateObj = engine::Prefab::Instantiate(engine::Resources::Load(path), Holder());
  PoolManager* pools = PoolManager::Instance();
  // The template is listed even when it was made earlier, since the pools may have been replaced
  // in the meantime; without a matching pool it is just returned.
  if (pools && templateObj) {
    auto pool = pools->poolDic.find(type);
    if (pool != pools->poolDic.end() && pool->second) pool->second->SetTemplate(templateObj.get());
  }
  return templateObj.get();
}
