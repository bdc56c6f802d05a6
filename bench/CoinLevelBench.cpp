// The coin bonus level's busiest frame, headless: level 1's boss stage with the coin level running for ten
// seconds (pigs live 10 s, so as many are about as ever), the stand sweeping left and right with a coin knife
// thrown every 0.2 s, and a fan of 30 skill knives going up every 3 s. Skill knives that have left the view
// are taken away (the game keeps them in the stage's leftovers until the next turn, drawing nothing), so the
// figure stays that of a frame with one fan in the air. Whole frames of CPU time; min and median.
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
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/assets/BasePool.h"
#include "game/battle/CoinMove.h"
#include "game/battle/Knife.h"
#include "game/battle/KnifeManager.h"
#include "game/battle/KnifeObj.h"
#include "game/battle/KnifeSkillMove.h"
#include "game/battle/MainCameraManager.h"
#include "game/battle/TargetManager.h"
#include "game/bosses/BaseBoss.h"
#include "game/core/AppData.h"
#include "game/core/DynamicData.h"
#include "game/core/Utils.h"
#include "game/scenery/PlaneManager.h"

namespace {

using engine::GameObject;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 600;  // pigs live 10 s: after that as many are alive as ever
constexpr int kFanEvery = 180;
constexpr int kSweepFrames = 120;  // from one side to the other and back in 4 s
constexpr int kFanKnives = 30;

class CoinLevelScene {
 public:
  // sweeping: the stand sweeps the pigs' lane (pigs are broken as the game goes); otherwise it throws flat
  // to the right under the lane, so every pig made stays alive.
  explicit CoinLevelScene(bool sweeping) : sweeping_(sweeping) {
    engine::Engine::Reset();
    engine::Log::SetEcho(false);
    AppData::ResetForTests();
    AppData& data = AppData::Instance();
    data.completeGuids.push_back(GuideId::PlayGame);
    data.curLevel = 1;
    data.curMaxKnifeLevel = kFanKnives;
    DynamicData::Instance() = DynamicData();
    PlaneManager* planes = Planes();
    planes->Init();
    Frame(1);
    level = TargetManager::Instance();
    level->Init();
    DynamicData& run = DynamicData::Instance();
    level->curBatch = run.sumBatch;
    Camera(planes, level->curBatch);
    boss = level->boss->GetComponentInChildren<BaseBoss>(true);
    run.isCoinLevel = true;
    run.isBegain = true;
    run.curKnifeCount = 1000000;
    boss->coinLevel->SetActive(true);
    level->ChangeKnife();
    for (int i = 0; i < kWarmUpFrames; ++i) Busy();
  }
  ~CoinLevelScene() {
    engine::Engine::Reset();
    AppData::ResetForTests();
    DynamicData::Instance() = DynamicData();
    engine::Log::SetEcho(true);
  }

  // One frame of the coin level: the stand fires on its own rhythm and a new fan goes up every second.
  void Busy() {
    DynamicData& run = DynamicData::Instance();
    run.pigShowTime = 10.0f;
    run.curKnifeCount = 1000000;
    const float phase = float(frame_ % (2 * kSweepFrames)) / float(kSweepFrames);
    run.moveDis = sweeping_ ? 360.0f * (phase < 1.0f ? 2.0f * phase - 1.0f : 3.0f - 2.0f * phase) : -360.0f;
    if (KnifeManager* stand = level->GetKnifeManager()) stand->CoinKnife();
    for (KnifeSkillMove* skill : level->gameObject()->GetComponentsInChildren<KnifeSkillMove>())
      if (!Utils::IsInView(skill->transform()->position())) GameObject::Destroy(skill->gameObject());
    if (++frame_ % kFanEvery == 0)
      if (Knife* knife = level->GetKnife(); knife && knife->knifeObj) knife->knifeObj->Skill(knife->id);
    engine::Engine::Frame(kFrame);
  }
  int Pigs() const { return int(boss->coinLevel->GetComponentsInChildren<CoinMove>().size()); }
  int Skills() const { return int(level->gameObject()->GetComponentsInChildren<KnifeSkillMove>().size()); }

 private:
  static void Frame(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Frame(kFrame);
  }
  static PlaneManager* Planes() {
    BattleWorld::AddPools();
    auto* manager = BattleWorld::AddPlaneManager();
    return manager;
  }
  // The main camera turned on to the boss stage, so knives in flight are in view.
  static void Camera(PlaneManager* planes, int stage) {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform()->localPosition = MainCameraManager::RigPosition(0);
    camera->transform()->SetLocalEulerAngles({MainCameraManager::kRigTilt, 0.0f, 0.0f});
    camera->transform()->RotateAround(planes->plane()->position(), {0.0f, -1.0f, 0.0f}, 60.0f * float(stage));
    camera->AddComponent<engine::Camera>()->fieldOfView = MainCameraManager::kFieldOfView;
  }

  TargetManager* level = nullptr;
  BaseBoss* boss = nullptr;
  bool sweeping_ = true;
  int frame_ = 0;
};

void BM_CoinLevelFrame(benchmark::State& state) {
  CoinLevelScene scene(state.range(0) == 1);
  std::vector<double> frames;
  double pigs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    scene.Busy();
    frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    state.PauseTiming();
    pigs += scene.Pigs();
    state.ResumeTiming();
  }
  std::sort(frames.begin(), frames.end());
  state.counters["min_ms"] = frames.front();
  state.counters["median_ms"] = frames[frames.size() / 2];
  state.counters["pigs_mean"] = pigs / double(frames.size());
  state.counters["skill_knives"] = scene.Skills();
}
BENCHMARK(BM_CoinLevelFrame)
    ->ArgName("sweeping")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);
KW_BENCH_BUDGET(BM_CoinLevelFrame, 500000);

}  // namespace
