/*
 * Draws a battle-like arena in an offscreen window and times it in two ways: frame after frame of
 * a standing scene, and the whole way from no window to the first picture. Both open the window
 * first, give up with an error if there is none, then build the arena and run engine frame,
 * present and glFinish in that order. The engine is reset while the window still exists, so
 * whatever the scene lets go of then still has its graphics context.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include <epoxy/gl.h>

#include "Budget.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"

namespace {

using namespace engine;

constexpr double kFrameBudgetNs = 1e9 / 60.0;  // 60 frames a second
// Budgets are in nanoseconds: 300e6 is 0.3 s, beside about 16.7 ms for a steady frame.
constexpr double kFirstFrameBudgetNs = 300e6;

std::unique_ptr<Window> OpenOffscreen() {
  // Has to be set before the window opens, as SDL reads it when video starts. The last argument 0
  // keeps a value already in the environment, so a run can choose another driver from outside.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Log::SetEcho(false);
  auto window = Window::Open(Window::kDefaultWidth, Window::kDefaultHeight);
  Log::SetEcho(true);
  return window;
}

// The mesh is shared, not copied: all sixteen rocks, for instance, point to one sphere. Angles are
// in degrees.
void Place(const std::shared_ptr<Mesh>& mesh, const Material& material, const glm::vec3& position,
           const glm::vec3& euler = glm::vec3(0.0f)) {
  GameObject* object = GameObject::Create("Prop");
  object->transform()->localPosition = position;
  object->transform()->SetLocalEulerAngles(euler);
  object->AddComponent<MeshRenderer>(mesh, material);
}

// A battle stage as the game shows it: a ring of ground, a stand of knives, a batch of wooden targets,
// rocks and crystals around, a hit burst, fog and the gradient sky. About fifty meshes.
void BuildArena() {
  // These settings are static and outlive a scene, and the start benchmark builds the arena
  // several times, so each build begins from the defaults.
  RenderSettings::Reset();
  RenderSettings::fog = true;
  RenderSettings::fogColor = {0.8679f, 0.741f, 0.8306f, 1.0f};
  RenderSettings::fogEndDistance = 52.0f;
  GameObject* camera = GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  camera->transform()->localPosition = {0.0f, 1.26f, -7.0f};
  camera->transform()->SetLocalEulerAngles({5.0f, 0.0f, 0.0f});
  camera->AddComponent<Camera>();
  GameObject* sun = GameObject::Create("Sun");
  sun->transform()->SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
  sun->AddComponent<Light>();

  Place(std::make_shared<Mesh>(Primitives::Cylinder(30.0f, 1.0f, 24)), Material::Lit({0.55f, 0.8f, 0.45f, 1}),
        {0, -1.5f, 8});
  auto target = std::make_shared<Mesh>(Primitives::Cylinder(0.6f, 0.3f, 16));
  auto knife = std::make_shared<Mesh>(Primitives::Extrude(
      {{0, 0}, {0.12f, 0.1f}, {0.1f, 1.0f}, {0, 1.3f}, {-0.1f, 1.0f}, {-0.12f, 0.1f}}, 0.06f, 0.03f));
  auto rock = std::make_shared<Mesh>(Primitives::Sphere(0.8f, 8, 5));
  auto crystal = std::make_shared<Mesh>(Primitives::Cone(0.4f, 1.5f, 6));
  auto post = std::make_shared<Mesh>(Primitives::Box({0.3f, 2.0f, 0.3f}));
  // Two rows of four: i = 5 gives x = -3 + 1 * 2 = -1 and y = 1 + 1 * 2 = 3. The quarter turn
  // about x tips the discs up to face the camera.
  for (int i = 0; i < 8; ++i)
    Place(target, Material::Lit({0.76f, 0.52f, 0.3f, 1}),
          {-3.0f + float(i % 4) * 2.0f, 1.0f + float(i / 4) * 2.0f, 6.0f}, {90.0f, 0.0f, 0.0f});
  for (int i = 0; i < 10; ++i)
    Place(knife, Material::Lit({0.8f, 0.82f, 0.86f, 1}), {-2.0f + float(i) * 0.45f, -0.5f, 1.0f});
  // Sixteen steps of 22.5 degrees close a full circle of radius 14 about x = 0, z = 8, the centre
  // of the ground. Rock 4 is at 90 degrees, so x = 14 and z = 8.
  for (int i = 0; i < 16; ++i) {
    float a = glm::radians(float(i) * 22.5f);
    Place(rock, Material::Lit({0.6f, 0.55f, 0.6f, 1}), {std::sin(a) * 14.0f, -0.8f, 8.0f + std::cos(a) * 14.0f});
  }
  for (int i = 0; i < 12; ++i) {
    float a = glm::radians(float(i) * 30.0f + 15.0f);
    Place(crystal, Material::Lit({0.5f, 0.85f, 1.0f, 1}), {std::sin(a) * 10.0f, 0.0f, 8.0f + std::cos(a) * 10.0f});
  }
  for (int i = 0; i < 4; ++i) Place(post, Material::Lit({0.5f, 0.35f, 0.2f, 1}), {-4.5f + float(i) * 3.0f, 0.0f, 7.0f});
  GameObject* hit = GameObject::Create("Hit");
  hit->transform()->localPosition = {0.0f, 2.0f, 5.5f};
  auto* burst = hit->AddComponent<ParticleSystem>();
  // Looping keeps particles coming at about one a frame for as long as the benchmark runs; a burst
  // that ended would make later frames cheaper than early ones.
  burst->loop = true;
  burst->rateOverTime = 60.0f;
  burst->startColorMin = {1.0f, 0.9f, 0.4f, 1.0f};
  burst->startColorMax = {1.0f, 0.6f, 0.2f, 1.0f};
}

void BM_OffscreenFrame(benchmark::State& state) {
  auto window = OpenOffscreen();
  if (!window) {
    state.SkipWithError("no graphics context");
    return;
  }
  BuildArena();
  // The first frame carries one-time work, which BM_StartToFirstFrame measures, so it is drawn
  // before timing begins.
  Engine::Frame(1.0f / 60.0f);
  for (auto _ : state) {
    Engine::Frame(1.0f / 60.0f);
    window->Present();
    glFinish();  // the software renderer works behind the call; count the whole frame
  }
  // A rate counter is divided by the measured time: 120 iterations in 2 s show as 60.
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  Engine::Reset();
}
// Wall time, because drawing done on the renderer's own threads would not show in this thread's
// CPU time.
BENCHMARK(BM_OffscreenFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
KW_BENCH_BUDGET(BM_OffscreenFrame, kFrameBudgetNs);

// Opening the window, making the shaders and drawing the first frame of the arena.
void BM_StartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    // Declared inside the loop so that each iteration opens a window of its own; it closes at the
    // end of the iteration, after the engine's reset.
    auto window = OpenOffscreen();
    if (!window) {
      state.SkipWithError("no graphics context");
      return;
    }
    BuildArena();
    Engine::Frame(1.0f / 60.0f);
    window->Present();
    glFinish();
    Engine::Reset();
  }
}
// Every iteration is a full start, so the count is fixed at five instead of being left to the
// library.
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
KW_BENCH_BUDGET(BM_StartToFirstFrame, kFirstFrameBudgetNs);

}  // namespace
