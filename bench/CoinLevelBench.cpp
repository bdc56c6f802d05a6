// The coin bonus level's busiest frame, headless: level 1's boss stage with the coin level running for ten
// seconds (pigs live 10 s, so as many are about as ever), the stand sweeping left and right with a coin knife
// thrown every 0.2 s, and a fan of 30 skill knives going up every 3 s. Skill knives that have left the view
// are taken away (the game keeps them in the stage's leftovers until the next turn, drawing nothing), so the
// figure stays that of a frame with one fan in the air. Per frame, what the player does and the engine's
// frame (the scene's own upkeep left out): CPU time (min and median) and our own heap allocations (median
// and most of a frame without a new fan; the frames that send a fan up on their own).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "AllocationCounter.h"
#include "Budget.h"
#include "CoinLevelScene.h"
#include "engine/core/Engine.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

template <typename T>
T Median(std::vector<T> values) {
  if (values.empty()) return T();
  std::nth_element(values.begin(), values.begin() + long(values.size() / 2), values.end());
  return values[values.size() / 2];
}

void BM_CoinLevelFrame(benchmark::State& state) {
  CoinLevelScene scene(state.range(0) == 1);
  std::vector<double> frames;
  std::vector<long> allocations, fanAllocations;
  double pigs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    scene.Tidy();
    const bool fan = scene.FanDue();
    state.ResumeTiming();
    const long before = AllocationCounter::count();
    const auto start = std::chrono::steady_clock::now();
    scene.Play();
    engine::Engine::Frame(kFrame);
    frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    (fan ? fanAllocations : allocations).push_back(AllocationCounter::count() - before);
    state.PauseTiming();
    pigs += scene.Pigs();
    state.ResumeTiming();
  }
  std::sort(frames.begin(), frames.end());
  state.counters["min_ms"] = frames.front();
  state.counters["median_ms"] = frames[frames.size() / 2];
  state.counters["allocs_median"] = double(Median(allocations));
  state.counters["allocs_max"] =
      allocations.empty() ? 0.0 : double(*std::max_element(allocations.begin(), allocations.end()));
  state.counters["fan_allocs"] = double(Median(fanAllocations));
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
KW_BENCH_COUNTER_BUDGET(BM_CoinLevelFrame, allocs_median, 10.0);

}  // namespace
