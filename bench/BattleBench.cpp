// The battle, headless. The heaviest frame: level 30 with every target batch standing (targets spinning and
// patrolling, each testing the knife every frame), a 30-knife skill fan in flight over the boss stage and the
// stages' confetti playing. A steady stage frame: the level built and a knife waiting on the stand, our own
// heap allocations of each frame (median and most). And the frames of a level build: the level's placement
// routines spread over frames, measured one frame at a time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "AllocationCounter.h"
#include "BattleScene.h"
#include "Budget.h"
#include "engine/core/Engine.h"
#include "game/battle/TargetManager.h"
#include "game/core/DynamicData.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_BattleHeaviestFrame(benchmark::State& state) {
  BattleScene battle;
  battle.StandAtTheBossStage();
  const int standing = battle.StandingTargets();
  for (auto _ : state) {
    battle.KeepBusy();
    engine::Engine::Frame(kFrame);
  }
  state.counters["targets"] = double(standing);
  state.counters["skill_knives"] = double(battle.SkillKnives());
}
BENCHMARK(BM_BattleHeaviestFrame)->MinTime(2.0);
KW_BENCH_BUDGET(BM_BattleHeaviestFrame, 500000);

void BM_BattleSteadyFrame(benchmark::State& state) {
  BattleScene battle;
  battle.BuildFrames();
  DynamicData::Instance().isBegain = true;
  battle.arena->ChangeKnife();
  std::vector<long> allocations;
  for (auto _ : state) {
    const long before = AllocationCounter::count();
    engine::Engine::Frame(kFrame);
    allocations.push_back(AllocationCounter::count() - before);
  }
  std::sort(allocations.begin(), allocations.end());
  state.counters["allocs_median"] = double(allocations[allocations.size() / 2]);
  state.counters["allocs_max"] = double(allocations.back());
}
BENCHMARK(BM_BattleSteadyFrame)->MinTime(1.0);
KW_BENCH_BUDGET(BM_BattleSteadyFrame, 200000);
KW_BENCH_COUNTER_BUDGET(BM_BattleSteadyFrame, allocs_median, 0.0);
// The rare frame that still allocates (7 or 8 measured) kept from growing.
KW_BENCH_COUNTER_BUDGET(BM_BattleSteadyFrame, allocs_max, 10.0);

// One iteration is one level build; its time is the build's longest frame (min and median over the builds).
void BM_LevelBuildLongestFrame(benchmark::State& state) {
  BattleScene battle;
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
