#include <benchmark/benchmark.h>

#include <vector>

#include "Budget.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

constexpr int kTweens = 500;  // the capacity the game asks for

// One tween phase with the pool full of the kinds the game runs: moves, pops, spins and paths.
void BM_TweenUpdate(benchmark::State& state) {
  Engine::Reset();
  Tweens::SetCapacity(kTweens, kTweens / 2);
  for (int i = 0; i < kTweens; ++i) {
    Transform* t = GameObject::Create("icon")->transform();
    switch (i % 4) {
      case 0: Tween::LocalMove(t, {1, 2, 0}, 0.5f).SetLoops(-1, LoopType::Yoyo); break;
      case 1: Tween::Scale(t, 1.15f, 0.1f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBack); break;
      case 2: Tween::LocalRotate(t, {0, 180, 0}, 0.3f).SetLoops(-1); break;
      default: Tween::LocalPath(t, {{0, 8, 0}, {0, 0, 0}, {0, 0.3f, 0}, {0, 0, 0}}, 0.5f).SetLoops(-1); break;
    }
  }
  Time::deltaTime = Time::unscaledDeltaTime = 1.0f / 60.0f;
  for (auto _ : state) Tweens::Update();
  state.counters["tweens"] = Tweens::aliveTweens();
  Engine::Reset();
}
BENCHMARK(BM_TweenUpdate);
KW_BENCH_BUDGET(BM_TweenUpdate, 100000);

}  // namespace
