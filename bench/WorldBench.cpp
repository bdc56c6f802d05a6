// The world's costs as the battle meets them: many short-lived objects destroyed in one frame, and a frame
// with many components that implement no per-frame call.
#include <benchmark/benchmark.h>

#include <vector>

#include "Budget.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

constexpr int kObjects = 20000;
constexpr int kDestroyed = 10000;

// Only a lifecycle: takes part in no per-frame phase.
class Marker : public engine::Component {};

std::vector<engine::GameObject*> CreateObjects() {
  std::vector<engine::GameObject*> objects;
  objects.reserve(kObjects);
  for (int i = 0; i < kObjects; ++i) {
    engine::GameObject* o = engine::GameObject::Create("Object");
    o->AddComponent<Marker>();
    objects.push_back(o);
  }
  return objects;
}

}  // namespace

// Destroys every second one of 20k objects and runs the frame in which they go.
static void BM_DestroyHalfOfWorld(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    engine::Engine::Reset();
    std::vector<engine::GameObject*> objects = CreateObjects();
    engine::Engine::Frame(1.0f / 60.0f);
    state.ResumeTiming();
    for (int i = 0; i < kDestroyed; ++i) engine::GameObject::Destroy(objects[size_t(i) * 2]);
    engine::Engine::Frame(1.0f / 60.0f);
  }
  engine::Engine::Reset();
}
BENCHMARK(BM_DestroyHalfOfWorld)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5);
KW_BENCH_BUDGET(BM_DestroyHalfOfWorld, 10e6);

// One frame of 20k objects whose components have no per-frame calls.
static void BM_FrameOfIdleObjects(benchmark::State& state) {
  engine::Engine::Reset();
  CreateObjects();
  engine::Engine::Frame(1.0f / 60.0f);
  for (auto _ : state) engine::Engine::Frame(1.0f / 60.0f);
  engine::Engine::Reset();
}
BENCHMARK(BM_FrameOfIdleObjects)->Unit(benchmark::kMicrosecond);
KW_BENCH_BUDGET(BM_FrameOfIdleObjects, 10e3);
