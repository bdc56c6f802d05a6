#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include <epoxy/gl.h>

#include "Budget.h"
#include "content/builders/battle/ArenaBuilder.h"
#include "content/builders/battle/BattleWorld.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/assets/BasePool.h"
#include "game/battle/MainCameraManager.h"
#include "game/battle/TargetManager.h"
#include "game/core/AppData.h"
#include "game/core/DynamicData.h"
#include "game/scenery/PlaneManager.h"

namespace {

using namespace engine;

constexpr double kFrameBudgetNs = 1e9 / 60.0;  // 60 frames a second
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kFlightFieldOfView = 100.0f;  // the widest view of the flight between two arenas

std::unique_ptr<Window> OpenOffscreen() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Log::SetEcho(false);
  auto window = Window::Open(Window::kDefaultWidth, Window::kDefaultHeight);
  return window;
}

void Frames(int n) {
  for (int i = 0; i < n; ++i) Engine::Frame(kFrame);
}

Camera* BattleCamera() {
  GameObject* sun = GameObject::Create("mainLight");
  sun->transform()->SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
  sun->AddComponent<Light>()->intensity = 0.75f;
  GameObject* camera = GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  camera->transform()->localPosition = MainCameraManager::RigPosition(0);
  camera->transform()->SetLocalEulerAngles({MainCameraManager::kRigTilt, 0.0f, 0.0f});
  return camera->AddComponent<Camera>();
}

PlaneManager* Planes() {
  BattleWorld::AddPools();
  auto* manager = BattleWorld::AddPlaneManager();
  return manager;
}

// Level 1 after the tutorial, its first batch placed and a knife swinging on the first stand.
PlaneManager* FirstStage() {
  RenderSettings::Reset();
  AppData::ResetForTests();
  AppData& data = AppData::Instance();
  data.completeGuids.push_back(GuideId::PlayGame);
  data.curLevel = 1;
  PlaneManager* planes = Planes();
  planes->Init();
  Frames(1);
  TargetManager::Instance()->Init();
  DynamicData::Instance().isBegain = true;
  Frames(30);
  TargetManager::Instance()->ChangeKnife();
  Frames(30);
  return planes;
}

// Draws frames and reports each frame's time: the fastest and the median, in milliseconds.
void MeasureFrames(benchmark::State& state, Window& window) {
  std::vector<double> frames;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    Engine::Frame(kFrame);
    window.Present();
    glFinish();  // the software renderer works behind the call; count the whole frame
    frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(frames.begin(), frames.end());
  state.counters["min_ms"] = frames.front();
  state.counters["median_ms"] = frames[frames.size() / 2];
  state.counters["fps_median"] = 1000.0 / frames[frames.size() / 2];
}

void BM_ArenaFrame(benchmark::State& state) {
  auto window = OpenOffscreen();
  if (!window) {
    state.SkipWithError("no graphics context");
    return;
  }
  BattleCamera();
  FirstStage();
  MeasureFrames(state, *window);
  Engine::Reset();
  AppData::ResetForTests();
}
BENCHMARK(BM_ArenaFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
KW_BENCH_BUDGET(BM_ArenaFrame, kFrameBudgetNs);

// Halfway through the flight to the next level: both arenas stand, the camera is high up between them,
// looking at the new one with the flight's widest view.
void BM_TwoArenasInFlight(benchmark::State& state) {
  auto window = OpenOffscreen();
  if (!window) {
    state.SkipWithError("no graphics context");
    return;
  }
  Camera* camera = BattleCamera();
  PlaneManager* planes = FirstStage();
  planes->CreatPlane(1);
  Frames(2);
  const glm::vec3 from = MainCameraManager::RigPosition(0), to = MainCameraManager::RigPosition(1);
  camera->transform()->localPosition = (from + to) * 0.5f + glm::vec3(0.0f, 10.0f, 0.0f);
  camera->transform()->LookAt(planes->plane()->position());
  camera->fieldOfView = kFlightFieldOfView;
  MeasureFrames(state, *window);
  Engine::Reset();
  AppData::ResetForTests();
}
BENCHMARK(BM_TwoArenasInFlight)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
KW_BENCH_BUDGET(BM_TwoArenasInFlight, kFrameBudgetNs);

// Making one arena from its template (its meshes are shared, so only the first of a kind pays for them),
// as the boss's clearance does in one frame; the figure is the time of one arena, each theme in turn.
void BM_ArenaBuild(benchmark::State& state) {
  Log::SetEcho(false);
  AppData::ResetForTests();
  GameObject* holder = GameObject::Create("Arenas");
  for (int theme = 1; theme <= PlaneManager::kThemes; ++theme)
    GameObject::Destroy(Resources::Instantiate(ArenaBuilder::Path(theme), holder));
  Engine::Frame(kFrame);
  std::vector<double> builds;
  int theme = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    GameObject* arena = Resources::Instantiate(ArenaBuilder::Path(theme % PlaneManager::kThemes + 1), holder);
    builds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    state.PauseTiming();
    GameObject::Destroy(arena);
    Engine::Frame(kFrame);
    ++theme;
    state.ResumeTiming();
  }
  std::sort(builds.begin(), builds.end());
  state.counters["min_ms"] = builds.front();
  state.counters["median_ms"] = builds[builds.size() / 2];
  Engine::Reset();
  AppData::ResetForTests();
}
BENCHMARK(BM_ArenaBuild)->Unit(benchmark::kMillisecond)->Iterations(50);
KW_BENCH_BUDGET(BM_ArenaBuild, 1e6);

}  // namespace
