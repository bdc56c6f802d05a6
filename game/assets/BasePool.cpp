/*
 * Hands out pooled units and takes them back. GetUnit looks among the parked units first and
 * copies a template only when none passes; a unit it hands out is not in unitPools until SetUnit
 * parks it. OnStore runs on the way out and OnRestore on the way in.
 */
#include "game/assets/BasePool.h"

#include <algorithm>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/assets/UnitPool.h"

namespace {

bool Passes(const PoolManager::Compare& compare, UnitPool* unit) { return unit && (!compare || compare(unit)); }

}  // namespace

UnitPool* BasePool::GetUnit(const PoolManager::Compare& compare) {
  UnitPool* unit = TakeParked(compare);
  if (!unit) unit = CopyTemplate(compare);
  if (unit) unit->OnStore();
  return unit;
}

UnitPool* BasePool::TakeParked(const PoolManager::Compare& compare) {
  // Refs to destroyed units are dropped first, so the search meets only live ones.
  std::erase_if(unitPools, [](const engine::Ref<UnitPool>& unit) { return !unit; });
  auto it = std::find_if(unitPools.begin(), unitPools.end(),
                         [&](const engine::Ref<UnitPool>& unit) { return Passes(compare, unit.get()); });
  if (it == unitPools.end()) return nullptr;
  UnitPool* unit = it->get();
  unitPools.erase(it);
  return unit;
}

UnitPool* BasePool::CopyTemplate(const PoolManager::Compare& compare) {
  for (const auto& templateObj : templateObjs) {
    // The test runs on the template's own unit, before a copy is made; an object without a
    // UnitPool is passed over.
    if (!templateObj || !Passes(compare, templateObj->GetComponent<UnitPool>())) continue;
    engine::GameObject* copy = engine::Prefab::Instantiate(*templateObj);
    UnitPool* unit = copy ? copy->GetComponent<UnitPool>() : nullptr;
    if (copy && !unit) engine::Log::Error("BasePool: the copy of " + templateObj->name + " is no pool unit");
    // The first match decides: if its copy fails, later templates are not tried.
    return unit;
  }
  return nullptr;
}

void BasePool::SetUnit(UnitPool* unit) {
  if (!unit) return;
  unit->gameObject()->SetParent(gameObject());
  unit->OnRestore();
  unitPools.emplace_back(unit);
}

void BasePool::SetTemplate(engine::GameObject* obj) {
  if (std::find(templateObjs.begin(), templateObjs.end(), obj) == templateObjs.end()) templateObjs.emplace_back(obj);
}

void BasePool::SetTemplate(const std::vector<engine::GameObject*>& objs) {
  for (engine::GameObject* obj : objs) SetTemplate(obj);
}
