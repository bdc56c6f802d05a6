#pragma once

namespace engine {

enum class KeyCode { Escape, Space, Return };

// Input as the game reads it during a frame. The platform (window or scripted driver) queues what happened;
// the frame's input step makes it visible, and it lasts for that frame.
class Input {
 public:
  static bool GetKeyDown(KeyCode key);
  static void QueueKeyDown(KeyCode key);

  // Called by the engine's frame.
  static void BeginFrame();
  static void Reset();
};

}  // namespace engine
