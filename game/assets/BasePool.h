#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/assets/PoolManager.h"

// One pool: its object is the parent of the parked units. Templates are objects made from a template
// (engine::Prefab), so that copies of them can be made; keep them inactive.
class BasePool : public engine::Component {
 public:
  // Parked units, oldest first. Units destroyed elsewhere drop out.
  std::vector<engine::Ref<UnitPool>> unitPools;
  std::vector<engine::Ref<engine::GameObject>> templateObjs;

  // The oldest parked unit that passes compare, else a new copy of the first template that passes it
  // (placed where the template puts it, not under the pool); handed out through OnStore. Null when neither.
  UnitPool* GetUnit(const PoolManager::Compare& compare = nullptr);
  void SetUnit(UnitPool* unit);
  void SetTemplate(engine::GameObject* obj);
  void SetTemplate(const std::vector<engine::GameObject*>& objs);

 private:
  UnitPool* TakeParked(const PoolManager::Compare& compare);
  UnitPool* CopyTemplate(const PoolManager::Compare& compare);
};
