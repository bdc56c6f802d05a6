/*
 * Checks that the pool manager puts a unit into the pool of its type and fetches it from there
 * again. The manager is built with two pools listed for the same type, and Unit makes a bare unit
 * to send through it.
 */
#include "game/assets/PoolManager.h"

#include "engine/core/GameObject.h"
#include "game/assets/BasePool.h"
#include "game/assets/UnitPool.h"
#include "support/EngineFixture.h"

using engine::GameObject;

namespace {

class PoolManagerTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameObject* root = GameObject::Create("PoolManager");
    // Kept inactive until infos is filled, so that the manager starts with both rows in place.
    root->SetActive(false);
    coins = GameObject::Create("CoinPool", root)->AddComponent<BasePool>();
    auto* replaced = GameObject::Create("OldCoinPool", root)->AddComponent<BasePool>();
    manager = root->AddComponent<PoolManager>();
    manager->infos = {{PoolManager::CoinPool, replaced}, {PoolManager::CoinPool, coins}};
    root->SetActive(true);
  }
  UnitPool* Unit(PoolManager::PoolType type) {
    auto* unit = GameObject::Create("Unit")->AddComponent<UnitPool>();
    unit->poolType = type;
    return unit;
  }

  PoolManager* manager = nullptr;
  BasePool* coins = nullptr;
};

TEST_F(PoolManagerTest, UnitsGoToThePoolOfTheirTypeAndTheLaterRowWins) {
  UnitPool* coin = Unit(PoolManager::CoinPool);
  manager->SetUnit(coin);

  EXPECT_EQ(coin->gameObject()->parent(), coins->gameObject());
  EXPECT_EQ(manager->GetUnit(PoolManager::CoinPool), coin);
}

TEST_F(PoolManagerTest, UnknownPoolsGiveNothingAndTakeNothing) {
  // No row names TargetPool, so the unit has to stay as it was: active and without a parent.
  UnitPool* stray = Unit(PoolManager::TargetPool);
  manager->SetUnit(stray);
  manager->SetUnit(nullptr);

  EXPECT_EQ(stray->gameObject()->parent(), nullptr);
  EXPECT_TRUE(stray->gameObject()->activeSelf());
  EXPECT_EQ(manager->GetUnit(PoolManager::PoolNone), nullptr);
  EXPECT_EQ(manager->GetUnit(PoolManager::TargetPool), nullptr);
}

}  // namespace
