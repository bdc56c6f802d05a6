#pragma once
#include <functional>

namespace engine {

class Window;

// The main loops around Engine::Frame (whose order is written in engine/core/Engine.h). Both run until
// the application is asked to quit, then deliver the quit to the components (Engine::Quit) and return.
class FrameLoop {
 public:
  static constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;
  static constexpr float kShortestWindowFrameSeconds = 1.0f / 60.0f;  // the window never runs faster

  using FrameHook = std::function<void()>;

  // Variable step: each frame takes the real time since the last one. Per frame: window events, the
  // engine's frame (drawn at its render step), present, then onFrameEnd.
  static void RunWindow(Window& window, const FrameHook& onFrameEnd = {});
  // Fixed 1/60 s frames with no window, as fast as they go or paced to real time; onFrameEnd after each.
  static void RunHeadless(bool pacedToRealTime, const FrameHook& onFrameEnd = {});
  // Runs that many fixed 1/60 s frames now (the scripted driver's time); with a window they are drawn
  // and shown too.
  static void RunFrames(int frames, Window* window = nullptr);
};

}  // namespace engine
