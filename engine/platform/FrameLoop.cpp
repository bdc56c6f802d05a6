/*
 * Repeats the engine's frame with three kinds of timing: measured time with a window, fixed steps
 * without one, and a given number of fixed steps. The first two ask GoOn after a frame whether to
 * continue. The last takes no hook and checks for a quit before each frame.
 */
#include "engine/platform/FrameLoop.h"

#include <chrono>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/platform/Window.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

Clock::duration Seconds(float seconds) {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(seconds));
}

bool GoOn(const FrameLoop::FrameEnd& onFrameEnd) {
  // The hook is called first, so it still runs after a frame that asked to quit.
  return (!onFrameEnd || onFrameEnd()) && !Application::isQuitRequested();
}

}  // namespace

void FrameLoop::RunWindow(Window& window, const FrameEnd& onFrameEnd) {
  float delta = kShortestWindowFrameSeconds;
  Clock::time_point frameStart = Clock::now();
  while (true) {
    window.PollEvents();
    if (Application::isQuitRequested()) return;
    Engine::Frame(delta);
    window.Present();
    if (!GoOn(onFrameEnd)) return;
    // Without vertical sync (offscreen) the loop would spin; never faster than the shortest frame.
    std::this_thread::sleep_until(frameStart + Seconds(kShortestWindowFrameSeconds));
    Clock::time_point now = Clock::now();
    // Taken after the sleep, so the step includes the wait.
    delta = std::chrono::duration<float>(now - frameStart).count();
    frameStart = now;
  }
}

void FrameLoop::RunHeadless(bool pacedToRealTime, const FrameEnd& onFrameEnd) {
  Clock::time_point next = Clock::now();
  while (!Application::isQuitRequested()) {
    Engine::Frame(kHeadlessFrameSeconds);
    if (!GoOn(onFrameEnd)) return;
    if (!pacedToRealTime) continue;
    // Deadlines advance from the last deadline, not from now, so after a slow frame the waits
    // shrink until the loop has caught up.
    next += Seconds(kHeadlessFrameSeconds);
    std::this_thread::sleep_until(next);
  }
}

void FrameLoop::RunFrames(int frames, Window* window) {
  for (int i = 0; i < frames && !Application::isQuitRequested(); ++i) {
    if (window) window->PollEvents();
    Engine::Frame(kHeadlessFrameSeconds);
    if (window) window->Present();
  }
}

}  // namespace engine
