#pragma once
#include <functional>

namespace engine {

// Points of the frame where engine systems plug in, one per system, so their order is the order of
// Engine::Frame and never that of their first use. Reset is not part of a frame: Engine::Reset runs it so
// systems drop what they hold before the world is torn down.
enum class EnginePhase {
  Host,         // the host stand-in: advert answers and its advert panel
  Pointer,      // the interface's pointer events (presses, drags, clicks)
  Web,          // finished web requests reach their routines
  PhysicsStep,  // one physics step, after each FixedUpdate
  Tweens,
  Layout,  // interface layout, current for the drawing and for the scripted driver
  Render,  // the window draws the frame
  // The frame is over (a replay recorder notes it).
  FrameEnd,
  Reset,
};

// The main loop's one frame. Its order, which every system and component may rely on:
//   1. input: queued platform events (pointer, keys) become visible; then the host, the interface's
//      pointer events and the web answers, in that order; focus changes reach components
//   2. physics: zero or more fixed steps, each FixedUpdate, then the physics step (contacts are reported
//      from inside it)
//   3. Start of components new since the last frame, then Update
//   4. routines resume
//   5. tweens advance
//   6. LateUpdate
//   7. layout, then render
//   8. deferred destroys, then a requested scene load
//   9. frame-end systems
class Engine {
 public:
  using System = std::function<void()>;
  static int AddSystem(EnginePhase phase, System system);
  static void RemoveSystem(int id);

  // Runs one frame that took realDeltaSeconds of real time.
  static void Frame(float realDeltaSeconds);
  // Delivers the quit to components (OnApplicationQuit); the caller then ends the loop.
  static void Quit();
  // Tears the world down and starts the clocks again; for tests.
  static void Reset();
};

}  // namespace engine
