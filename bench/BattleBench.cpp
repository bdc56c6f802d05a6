// The battle, headless. The heaviest frame: level 30 with every target batch standing (targets spinning and
// patrolling, each testing the knife every frame), a 30-knife skill fan in flight over the boss stage and the
// stages' confetti playing. And the frames of a level build: the level's placement routines spread over
// frames, measured one frame at a time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "Budget.h"
#include "content/builders/battle/ArenaBuilder.h"
#include "content/builders/battle/BattleWorld.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/assets/BasePool.h"
#include "game/assets/PoolManager.h"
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

class Battle {
 public:
  Battle() {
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
  ~Battle() {
    engine::Engine::Reset();
    DynamicData::Instance() = DynamicData();
    AppData::ResetForTests();
  }

  // Every frame of one level build, in milliseconds.
  std::vector<double> BuildFrames() {
    std::vector<double> frames;
    arena->Init();
    do {
      auto start = std::chrono::steady_clock::now();
      engine::Engine::Frame(kFrame);
      frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    } while (arena->IsPlacing());
    return frames;
  }

  // The level built, the camera on the boss stage (its boss put away) and a knife there.
  void StandAtTheBossStage() {
    BuildFrames();
    if (arena->boss) arena->boss->SetActive(false);
    arena->curBatch = arena->sumBatch - 1;
    DynamicData::Instance().isBegain = true;
    for (int step = 0; step < arena->curBatch * 60; ++step)
      MainCameraManager::Instance()->transform()->RotateAround(arena->transform()->position(), {0.0f, -1.0f, 0.0f},
                                                               1.0f);
  }

  int SkillKnives() const {
    int count = 0;
    for (const auto& kills : arena->targetKills)
      if (kills) count += int(kills->GetComponentsInChildren<KnifeSkillMove>().size());
    return count;
  }

  // A fresh fan from a fresh knife whenever the last one has thinned out, and the confetti kept playing.
  void KeepBusy() {
    if (SkillKnives() < kFan / 2) {
      DynamicData::Instance().isRelive = true;
      arena->ChangeKnife();
      if (Knife* knife = arena->GetKnife(); knife && knife->knifeObj) knife->knifeObj->Skill(knife->id);
    }
    for (const auto& effect : arena->particles)
      if (effect && !effect->isPlaying()) effect->Play();
  }

  TargetManager* arena = nullptr;
};

void BM_BattleHeaviestFrame(benchmark::State& state) {
  Battle battle;
  battle.StandAtTheBossStage();
  int standing = 0;
  for (const auto& batch : battle.arena->batchItems) standing += batch->gameObject()->childCount();
  for (auto _ : state) {
    battle.KeepBusy();
    engine::Engine::Frame(kFrame);
  }
  state.counters["targets"] = double(standing);
  state.counters["skill_knives"] = double(battle.SkillKnives());
}
BENCHMARK(BM_BattleHeaviestFrame)->MinTime(2.0);
KW_BENCH_BUDGET(BM_BattleHeaviestFrame, 500000);

// One iteration is one level build; its time is the build's longest frame (min and median over the builds).
void BM_LevelBuildLongestFrame(benchmark::State& state) {
  Battle battle;
  std::vector<double> longest;
  for (auto _ : state) {
    std::vector<double> frames = battle.BuildFrames();
    double worst = *std::max_element(frames.begin(), frames.end());
    longest.push_back(worst);
    state.SetIterationTime(worst / 1000.0);
  }
  std::sort(longest.begin(), longest.end());
  state.counters["min_ms"] = longest.front();
  state.counters["median_ms"] = longest[longest.size() / 2];
}
BENCHMARK(BM_LevelBuildLongestFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
KW_BENCH_BUDGET(BM_LevelBuildLongestFrame, 1e6);

}  // namespace
