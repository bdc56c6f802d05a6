#pragma once
#include <functional>

namespace engine {

class Window;

// The main loops around Engine::Frame (whose order is written in engine/core/Engine.h). Both run until
// the application is asked to quit or the frame hook says to stop; delivering the quit to the
// components (Engine::Quit) is left to the caller, which shuts down.
class FrameLoop {
 public:
  static constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;
  static constexpr float kShortestWindowFrameSeconds = 1.0f / 60.0f;  // the window never runs faster

  // Runs after each frame; false ends the loop.
  using FrameEnd = std::function<bool()>;

  // Variable step: each frame takes the real time since the last one. Per frame: window events, the
  // engine's frame (drawn at its render step), present, then onFrameEnd.
  static void RunWindow(Window& window, const FrameEnd& onFrameEnd = {});
  // Fixed 1/60 s frames with no window, as fast as they go or paced to real time.
  static void RunHeadless(bool pacedToRealTime, const FrameEnd& onFrameEnd = {});
  // Runs that many fixed 1/60 s frames now (the scripted driver's time), fewer if a quit is asked for;
  // with a window they are drawn and shown too.
  static void RunFrames(int frames, Window* window = nullptr);
};

}  // namespace engine
