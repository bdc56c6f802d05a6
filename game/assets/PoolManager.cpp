/*
 * Routes units to and from pools by type through poolDic, which Awake fills from infos; a unit
 * whose type has no pool is left untouched.
 */
#include "game/assets/PoolManager.h"

#include "game/assets/BasePool.h"
#include "game/assets/UnitPool.h"

void PoolManager::Awake() {
  MonoSingleton<PoolManager>::Awake();
  if (!isInstance()) return;
  // Of two infos with the same type, the later pool wins.
  for (const PoolInfo& info : infos) poolDic[info.type] = info.pool;
}

BasePool* PoolManager::FindPool(PoolType type) const {
  auto it = poolDic.find(type);
  return it == poolDic.end() ? nullptr : it->second.get();
}

UnitPool* PoolManager::GetUnit(PoolType type, const Compare& compare) {
  BasePool* pool = FindPool(type);
  return pool ? pool->GetUnit(compare) : nullptr;
}

void PoolManager::SetUnit(UnitPool* unit) {
  if (!unit) return;
  if (BasePool* pool = FindPool(unit->poolType)) pool->SetUnit(unit);
}
