/*
 * Times one fixed physics step over a hundred bodies that keep falling into the same pit. BuildPit
 * makes the pit and the bodies once; Drop then puts the bodies back above it every 150 steps with
 * the clock paused, so the timed part is the world's step. The engine is reset on both sides,
 * which keeps the objects of one run out of the next.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "Budget.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace engine;

constexpr int kBodies = 100;
constexpr int kStepsPerDrop = 150;  // three seconds: falling, landing, piling up, then dropped again

// Rows of ten, stacked upwards; the integer division i / 10 gives the row. Body 37 goes to x = 7 -
// 4.5 = 2.5, y = 2 + 3 * 1.1 = 5.3 and z = 2 * 0.3 = 0.6.
glm::vec3 DropPoint(int i) { return {float(i % 10) - 4.5f, 2.0f + float(i / 10) * 1.1f, float(i % 7) * 0.3f}; }

// A battle's worth of bodies: half of them boxes, half balls, dropped into a walled pit, with triggers.
std::vector<Rigidbody*> BuildPit() {
  GameObject* floor = GameObject::Create("floor");
  floor->AddComponent<BoxCollider>()->size = {12.0f, 1.0f, 12.0f};
  for (float x : {-6.0f, 6.0f}) {
    GameObject* wall = GameObject::Create("wall");
    wall->transform()->SetPosition({x, 3.0f, 0.0f});
    wall->AddComponent<BoxCollider>()->size = {1.0f, 6.0f, 12.0f};
  }
  GameObject* zone = GameObject::Create("zone");
  zone->transform()->SetPosition({0.0f, 1.5f, 0.0f});
  auto* trigger = zone->AddComponent<BoxCollider>();
  trigger->size = {4.0f, 2.0f, 4.0f};
  trigger->isTrigger = true;

  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < kBodies; ++i) {
    GameObject* object = GameObject::Create("body");
    if (i % 2)
      object->AddComponent<BoxCollider>()->size = glm::vec3(0.6f);
    else
      object->AddComponent<SphereCollider>()->radius = 0.3f;
    bodies.push_back(object->AddComponent<Rigidbody>());
  }
  return bodies;
}

void Drop(const std::vector<Rigidbody*>& bodies) {
  for (int i = 0; i < kBodies; ++i) {
    bodies[size_t(i)]->MovePosition(DropPoint(i));
    // Without this a body would start its new fall with the speed it had in the pile.
    bodies[size_t(i)]->SetVelocity(glm::vec3(0.0f));
  }
}

void BM_PhysicsStep(benchmark::State& state) {
  Engine::Reset();
  std::vector<Rigidbody*> bodies = BuildPit();
  PhysicsWorld& world = PhysicsWorld::Get();
  int step = 0;
  for (auto _ : state) {
    // The count is tested before it grows, so the drops come at steps 0, 150, 300 and so on. The
    // one at step 0 is needed because BuildPit gives the bodies no positions.
    if (step++ % kStepsPerDrop == 0) {
      state.PauseTiming();
      Drop(bodies);
      state.ResumeTiming();
    }
    world.Step(Time::fixedDeltaTime);
  }
  Engine::Reset();
}
BENCHMARK(BM_PhysicsStep);
KW_BENCH_BUDGET(BM_PhysicsStep, 500000);

}  // namespace
