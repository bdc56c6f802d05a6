// The battle drawn in an offscreen window on the software rasteriser, at the default 540x960 and at 1080x1920:
// a level-30 stage with its targets standing and a knife on the stand, and the coin level at its busiest (see
// CoinLevelScene). Per frame, each frame finished: the CPU of every thread of the process (the rasteriser's
// threads with ours), that of the main thread (our frame and the driver's vertex work, which this renderer
// does on the calling thread at each draw), the vertices handed to the vertex stage and our own heap
// allocations of the engine's frame. Each is the median frame; the benchmark's time is that of whole frames.
// KW_BENCH_SHOTS=DIR writes a picture of each case.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "AllocationCounter.h"
#include "BattleScene.h"
#include "Budget.h"
#include "CoinLevelScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/MeshBuffer.h"
#include "engine/render/Screenshot.h"
#include "game/battle/TargetManager.h"
#include "game/core/DynamicData.h"

namespace {

using engine::Engine;
using engine::Window;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 30;

// A portrait window of the phone's 9:16.
std::unique_ptr<Window> OpenOffscreen(int width) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  engine::Log::SetEcho(false);
  engine::WindowSettings settings;
  settings.width = width;
  settings.height = width * 16 / 9;
  return Window::Open(settings);
}

double CpuMs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::nth_element(values.begin(), values.begin() + long(values.size() / 2), values.end());
  return values[values.size() / 2];
}

// Runs frames of a scene, each readied by prepare, and reports the medians.
template <typename Prepare>
void DrawnFrames(benchmark::State& state, Window& window, Prepare prepare, int width, const char* shot) {
  for (int i = 0; i < kWarmUpFrames; ++i) {
    prepare();
    Engine::Frame(kFrame);
    window.Present();
    glFinish();
  }
  if (const char* dir = std::getenv("KW_BENCH_SHOTS"))
    engine::Screenshot::Capture(std::string(dir) + "/" + shot + "-" + std::to_string(width) + ".png");
  std::vector<double> all, main, allocations, vertices;
  for (auto _ : state) {
    prepare();
    const double all0 = CpuMs(CLOCK_PROCESS_CPUTIME_ID), main0 = CpuMs(CLOCK_THREAD_CPUTIME_ID);
    const long before = AllocationCounter::count();
    const uint64_t drawn = engine::MeshBuffer::verticesDrawn();
    Engine::Frame(kFrame);
    allocations.push_back(double(AllocationCounter::count() - before));
    vertices.push_back(double(engine::MeshBuffer::verticesDrawn() - drawn));
    window.Present();
    main.push_back(CpuMs(CLOCK_THREAD_CPUTIME_ID) - main0);
    glFinish();
    all.push_back(CpuMs(CLOCK_PROCESS_CPUTIME_ID) - all0);
  }
  state.counters["all_cpu_ms"] = Median(all);
  state.counters["main_cpu_ms"] = Median(main);
  state.counters["allocations"] = Median(allocations);
  state.counters["vertices"] = Median(vertices);
}

void BattleStageDrawn(benchmark::State& state, int width) {
  BattleScene battle;
  battle.BuildFrames();
  DynamicData::Instance().isBegain = true;
  battle.arena->ChangeKnife();
  auto window = OpenOffscreen(width);
  if (!window) {
    state.SkipWithError("no graphics context");
    return;
  }
  DrawnFrames(
      state, *window, [] {}, width, "battle");
}

void CoinLevelDrawn(benchmark::State& state, int width) {
  CoinLevelScene scene(true);
  auto window = OpenOffscreen(width);
  if (!window) {
    state.SkipWithError("no graphics context");
    return;
  }
  DrawnFrames(
      state, *window, [&] { scene.Prepare(); }, width, "coin-level");
}

// Budgets: every thread's CPU at most half what it was before the light moved to the faces (27 and 84 ms a
// battle frame, 24 and 75 ms a coin level frame, measured side by side); the main thread's the goal for a
// phone's core, which is 3-4 times slower than one here.
void BM_BattleStageDrawnSmall(benchmark::State& state) { BattleStageDrawn(state, 540); }
void BM_BattleStageDrawnLarge(benchmark::State& state) { BattleStageDrawn(state, 1080); }
void BM_CoinLevelDrawnSmall(benchmark::State& state) { CoinLevelDrawn(state, 540); }
void BM_CoinLevelDrawnLarge(benchmark::State& state) { CoinLevelDrawn(state, 1080); }
BENCHMARK(BM_BattleStageDrawnSmall)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BattleStageDrawnLarge)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CoinLevelDrawnSmall)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CoinLevelDrawnLarge)->Unit(benchmark::kMillisecond)->UseRealTime();
KW_BENCH_BUDGET(BM_BattleStageDrawnSmall, 1e9 / 60.0);
KW_BENCH_BUDGET(BM_CoinLevelDrawnSmall, 1e9 / 60.0);
KW_BENCH_COUNTER_BUDGET(BM_BattleStageDrawnSmall, all_cpu_ms, 13.5);
KW_BENCH_COUNTER_BUDGET(BM_BattleStageDrawnLarge, all_cpu_ms, 42.0);
KW_BENCH_COUNTER_BUDGET(BM_CoinLevelDrawnSmall, all_cpu_ms, 12.0);
KW_BENCH_COUNTER_BUDGET(BM_CoinLevelDrawnLarge, all_cpu_ms, 37.5);
KW_BENCH_COUNTER_BUDGET(BM_BattleStageDrawnSmall, main_cpu_ms, 0.7);
KW_BENCH_COUNTER_BUDGET(BM_CoinLevelDrawnSmall, main_cpu_ms, 2.0);
KW_BENCH_COUNTER_BUDGET(BM_BattleStageDrawnSmall, allocations, 0.0);
KW_BENCH_COUNTER_BUDGET(BM_CoinLevelDrawnSmall, allocations, 10.0);

}  // namespace
