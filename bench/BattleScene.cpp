/*
 * Builds a battle out of freshly reset global state and advances it by hand, one fixed step of a
 * sixtieth of a second at a time. The constructor runs one frame before it takes the arena
 * pointer, and the other methods work through that pointer. The boss stage is reached by building
 * the level first, and KeepBusy decides from the live knife count whether to throw again.
 */
#include "BattleScene.h"

#include <chrono>

#include "content/builders/battle/BattleWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/battle/BatchItem.h"
#include "game/battle/Knife.h"
#include "game/battle/KnifeObj.h"
#include "game/battle/KnifeSkillMove.h"
#include "game/battle/MainCameraManager.h"
#include "game/battle/TargetManager.h"
#include "game/core/AppData.h"
#include "game/core/DynamicData.h"
#include "game/core/EventManager.h"
#include "game/scenery/PlaneManager.h"

namespace {

using engine::GameObject;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kLevel = 30;
constexpr int kFan = 30;

}  // namespace

BattleScene::BattleScene() {
  engine::Engine::Reset();
  engine::Log::SetEcho(false);
  AppData::ResetForTests();
  DynamicData::Instance() = DynamicData();
  AppData& data = AppData::Instance();
  data.completeGuids = {GuideId::None, GuideId::PlayGame};
  data.curLevel = kLevel;
  GameObject::Create("EventManager")->AddComponent<EventManager>();
  BattleWorld::AddPools();
  GameObject* rig = GameObject::Create("MainCameraManager");
  // The rig stays inactive until its flag is set and the camera hangs under it, so it goes live
  // with both in place.
  rig->SetActive(false);
  rig->AddComponent<MainCameraManager>()->_isDestory = true;
  GameObject* camera = GameObject::Create("Main Camera", rig);
  camera->tag = "MainCamera";
  camera->AddComponent<engine::Camera>();
  rig->SetActive(true);
  auto* planeManager = BattleWorld::AddPlaneManager();
  planeManager->Init();
  engine::Engine::Frame(kFrame);
  arena = TargetManager::Instance();
  MainCameraManager::Instance()->ReSetPos();
}

BattleScene::~BattleScene() {
  engine::Engine::Reset();
  DynamicData::Instance() = DynamicData();
  AppData::ResetForTests();
}

std::vector<double> BattleScene::BuildFrames() {
  std::vector<double> frames;
  arena->Init();
  // Init falls outside the clock, and at least one frame is timed even if nothing is left to
  // place.
  do {
    auto start = std::chrono::steady_clock::now();
    engine::Engine::Frame(kFrame);
    frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  } while (arena->IsPlacing());
  return frames;
}

void BattleScene::StandAtTheBossStage() {
  BuildFrames();
  if (arena->boss) arena->boss->SetActive(false);
  arena->curBatch = arena->sumBatch - 1;
  DynamicData::Instance().isBegain = true;
  // Each batch stands for 60 turns of 1.0 about the arena: with a sumBatch of 4, curBatch is 3 and
  // the camera takes 180 steps.
  for (int step = 0; step < arena->curBatch * 60; ++step)
    MainCameraManager::Instance()->transform()->RotateAround(arena->transform()->position(), {0.0f, -1.0f, 0.0f}, 1.0f);
}

int BattleScene::SkillKnives() const {
  int count = 0;
  for (const auto& kills : arena->targetKills)
    if (kills) count += int(kills->GetComponentsInChildren<KnifeSkillMove>().size());
  return count;
}

int BattleScene::StandingTargets() const {
  int standing = 0;
  for (const auto& batch : arena->batchItems) standing += batch->gameObject()->childCount();
  return standing;
}

void BattleScene::KeepBusy() {
  // With kFan at 30, a count of 14 brings a new fan and 15 does not. If no knife is ready the
  // count stays low, so the next call tries again.
  if (SkillKnives() < kFan / 2) {
    DynamicData::Instance().isRelive = true;
    arena->ChangeKnife();
    if (Knife* knife = arena->GetKnife(); knife && knife->knifeObj) knife->knifeObj->Skill(knife->id);
  }
  for (const auto& effect : arena->particles)
    if (effect && !effect->isPlaying()) effect->Play();
}
