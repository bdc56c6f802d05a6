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
#include "CoinLevelScene.h"

namespace {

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
