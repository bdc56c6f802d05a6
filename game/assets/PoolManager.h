#pragma once
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/MonoSingleton.h"

class BasePool;
class UnitPool;

// Keeps one pool per kind of object that comes and goes often (flying coins, targets, meteorites).
// The pools are authored in the scene: set infos before the manager's object is activated.
class PoolManager : public MonoSingleton<PoolManager> {
 public:
  enum PoolType { PoolNone = 0, CoinPool = 1, TargetPool = 2, SceneryPool = 3 };
  struct PoolInfo {
    PoolType type = PoolNone;
    engine::Ref<BasePool> pool;
  };
  // A test on a unit; an empty one takes any unit.
  using Compare = std::function<bool(UnitPool*)>;

  std::vector<PoolInfo> infos;
  std::map<PoolType, engine::Ref<BasePool>> poolDic;

  void Awake() override;

  // A unit of that pool (parked or newly copied), handed out active; null for an unknown pool.
  UnitPool* GetUnit(PoolType type, const Compare& compare = nullptr);
  // Parks unit in the pool its poolType names.
  void SetUnit(UnitPool* unit);

 private:
  BasePool* FindPool(PoolType type) const;
};
