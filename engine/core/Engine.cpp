/*
 * Runs the main loop's frame by moving the clocks on and then calling the world, the input and the
 * registered systems in a fixed order. Systems sit in one list tagged with their phase, and
 * RunPhase picks out those of the phase at hand, in the order they were added. Physics steps draw
 * on an accumulator that carries unused time from frame to frame.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TimeScale.h"
#include "engine/core/World.h"

namespace engine {
namespace {

constexpr int kMaxFixedStepsPerFrame = 8;

struct SystemEntry {
  int id;
  EnginePhase phase;
  Engine::System run;
};

struct EngineState {
  std::vector<SystemEntry> systems;
  int nextId = 1;
  double fixedAccumulator = 0.0;
};

EngineState& State() {
  static EngineState state;
  return state;
}

void RunPhase(EnginePhase phase) {
  // Copy: a system may add or remove systems while it runs. Kept, so a frame does not allocate.
  static std::vector<SystemEntry> systems;
  // A system removed during the phase still runs in this pass, and one added waits for the next.
  systems = State().systems;
  for (auto& s : systems)
    if (s.phase == phase) s.run();
}

void AdvanceClocks(float realDelta) {
  Time::unscaledDeltaTime = realDelta;
  // The cap comes before the scale: 0.5 s with a cap of 0.1 and a scale of 2 gives 0.2. Unscaled
  // time still takes the full 0.5.
  float delta = std::min(realDelta, Time::maximumDeltaTime) * Time::timeScale;
  Time::deltaTime = delta;
  Time::time += delta;
  Time::unscaledTime += realDelta;
  ++Time::frameCount;
  DeviceClock::Advance(realDelta);
}

void RunFixedSteps() {
  EngineState& s = State();
  s.fixedAccumulator += Time::deltaTime;
  float frameDelta = Time::deltaTime;
  int steps = 0;
  // With a step of 0.02, a frame of 0.05 runs two steps and leaves about 0.01 for the next frame.
  while (s.fixedAccumulator >= Time::fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
    s.fixedAccumulator -= Time::fixedDeltaTime;
    Time::fixedTime += Time::fixedDeltaTime;
    // FixedUpdate and the physics systems read deltaTime as the step length; the frame's own value
    // is put back after the loop.
    Time::deltaTime = Time::fixedDeltaTime;
    World::Get().RunFixedUpdate();
    RunPhase(EnginePhase::PhysicsStep);
    ++steps;
  }
  if (steps == kMaxFixedStepsPerFrame) s.fixedAccumulator = 0.0;  // too far behind: drop the rest
  Time::deltaTime = frameDelta;
}

}  // namespace

int Engine::AddSystem(EnginePhase phase, System system) {
  int id = State().nextId++;
  State().systems.push_back({id, phase, std::move(system)});
  return id;
}

void Engine::RemoveSystem(int id) {
  std::erase_if(State().systems, [&](const SystemEntry& s) { return s.id == id; });
}

void Engine::Frame(float realDeltaSeconds) {
  World& world = World::Get();
  AdvanceClocks(realDeltaSeconds);

  Input::BeginFrame();
  RunPhase(EnginePhase::Host);
  RunPhase(EnginePhase::Pointer);
  RunPhase(EnginePhase::Web);
  Application::DeliverFocusChanges();

  RunFixedSteps();

  world.RunStarts();
  world.RunUpdate();
  world.RunRoutines();
  RunPhase(EnginePhase::Tweens);
  world.RunLateUpdate();
  RunPhase(EnginePhase::Layout);
  RunPhase(EnginePhase::Render);

  world.FlushDestroyed();
  SceneManager::ApplyPendingLoad();
  RunPhase(EnginePhase::FrameEnd);
}

void Engine::Quit() { World::Get().BroadcastQuit(); }

void Engine::Reset() {
  // Registered systems and their ids outlast a reset, so they need not be added again.
  RunPhase(EnginePhase::Reset);
  World::Get().Clear();
  Time::Reset();
  TimeScale::Reset();
  Input::Reset();
  State().fixedAccumulator = 0.0;
}

}  // namespace engine
