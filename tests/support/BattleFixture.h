#pragma once
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/assets/BasePool.h"
#include "game/assets/PoolManager.h"
#include "game/battle/MainCameraManager.h"
#include "game/battle/TargetManager.h"
#include "game/core/AppData.h"
#include "game/core/DynamicData.h"
#include "game/core/EventManager.h"
#include "game/scenery/PlaneManager.h"
#include "support/RecordFixture.h"

// A battle without the interface: the pools, the event bus, the camera rig with its camera, and the arenas
// of the game (their templates, registered by the content the test runner links, by path); ShowLevel builds
// the arena of a level past the tutorial and runs its placement.
class BattleFixture : public RecordFixture {
 protected:
  void SetUp() override {
    RecordFixture::SetUp();
    engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
    engine::GameObject* pools = engine::GameObject::Create("PoolManager");
    pools->SetActive(false);
    auto* poolManager = pools->AddComponent<PoolManager>();
    for (auto type : {PoolManager::TargetPool, PoolManager::SceneryPool})
      poolManager->infos.push_back({type, engine::GameObject::Create("Pool", pools)->AddComponent<BasePool>()});
    pools->SetActive(true);
    engine::GameObject* rig = engine::GameObject::Create("MainCameraManager");
    rig->SetActive(false);
    rig->AddComponent<MainCameraManager>()->_isDestory = true;
    engine::GameObject* camera = engine::GameObject::Create("Main Camera", rig);
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>();
    rig->SetActive(true);
    engine::GameObject* planes = engine::GameObject::Create("PlaneManager");
    planes->SetActive(false);
    planeManager = planes->AddComponent<PlaneManager>();
    planeManager->_isDestory = true;
    for (int theme = 1; theme <= PlaneManager::kThemes; ++theme)
      planeManager->planes.push_back(engine::Resources::Load("Prefabs/Planes/Plane" + std::to_string(theme)));
    planeManager->planeGuide = engine::Resources::Load("Prefabs/Planes/PlaneGuide");
    planes->SetActive(true);
  }

  // The arena of `level` with its level built; the camera placed as at a battle's start.
  TargetManager* ShowLevel(int level) {
    AppData& data = AppData::Instance();
    data.completeGuids = {GuideId::None, GuideId::StartBtn, GuideId::PointerOne, GuideId::PointerTwo,
                          GuideId::PlayGame};
    data.curLevel = level;
    planeManager->Init();
    Frames(1);
    TargetManager* arena = TargetManager::Instance();
    if (!arena) return nullptr;
    arena->Init();
    MainCameraManager::Instance()->ReSetPos();
    return arena;
  }

  PlaneManager* planeManager = nullptr;
};
