#pragma once
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

// F11 is the window's own (fullscreen); the game never sees it.
enum class KeyCode { Escape, Space, Return, LeftArrow, RightArrow, F11 };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger (the mouse stands in for it on desktop). Positions are screen pixels of the game view,
// origin at the bottom left, as Screen::width() x Screen::height().
struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0f};
  glm::vec2 deltaPosition{0.0f};
  TouchPhase phase = TouchPhase::Began;
};

struct PointerEvent {
  enum class Type { Down, Move, Up, Scroll };
  Type type = Type::Down;
  glm::vec2 position{0.0f};
  glm::vec2 scrollDelta{0.0f};  // Scroll: game-view pixels the content under the pointer moves (wheel up: down)
};

// Input as the game reads it during a frame. The platform (window or scripted driver) queues what happened;
// the frame's input step makes it visible, and it lasts for that frame.
class Input {
 public:
  static bool GetKeyDown(KeyCode key);
  static void QueueKeyDown(KeyCode key);
  // Held from its key-down until its key-up (the arrows that sweep the stand); a capture releases them.
  static bool GetKey(KeyCode key);
  static void QueueKeyUp(KeyCode key);

  // Pointer events of this frame in order (the interface's event system routes them).
  static void QueuePointer(const PointerEvent& event);
  static const std::vector<PointerEvent>& pointerEvents();

  // A modal overlay of the platform (the host's advert) takes the input while it shows: the capture gets
  // each frame's pointer events, and the game sees no pointer events and no keys. An empty one gives it back.
  using Capture = std::function<void(const std::vector<PointerEvent>&)>;
  static void SetCapture(Capture capture);

  // The touch state that battle code reads: 0 or 1 touches.
  static int touchCount();
  static Touch GetTouch(int index);
  static bool GetMouseButton();
  static glm::vec2 mousePosition();

  // Called by the engine's frame.
  static void BeginFrame();
  static void Reset();
};

// Size of the game view in pixels (the letterboxed 9:16 area of the window; the canvas's reference size
// when headless).
class Screen {
 public:
  static int width();
  static int height();
  static void SetSize(int width, int height);
};

}  // namespace engine
