#pragma once
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Input.h"
#include "engine/render/RenderPasses.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class WorldRenderer;

// The desktop window: an SDL2 window with an OpenGL 3.3 core context, portrait 9:16 letterboxed in
// whatever size it is given, and the platform's input. With SDL_VIDEODRIVER=offscreen it draws with no
// display (Mesa's software renderer), which is how screenshots are taken in tests.
//
// While open it draws every frame at the engine's render step: dark bars, then the render passes into
// the game view (the 3D pass is its own), then queued screenshots. One window at a time.
class Window {
 public:
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;

  // Null, with one log line, when there is no display or no OpenGL 3.3 (or the run is headless); the
  // caller may then go on headless.
  static std::unique_ptr<Window> Open(int width = kDefaultWidth, int height = kDefaultHeight,
                                      const std::string& title = "");
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Hands what happened to the engine, to be seen at the next frame's input step: mouse presses, moves
  // and releases as pointer events in game-view pixels (origin bottom left), Escape as the back key,
  // focus changes and the close button as the application's focus and quit. Call before each frame.
  void PollEvents();
  // Shows the frame drawn during Engine::Frame.
  void Present();
  // Draws the current state again without advancing the game and writes it as a PNG at once.
  bool CaptureNow(const std::string& path);

  // The drawable's size and the game view in it.
  const RenderTarget& target() const { return target_; }

 private:
  Window(SDL_Window* window, void* context);
  void Draw();
  void UpdateSize();
  void Handle(const SDL_Event& event);
  void QueuePointer(PointerEvent::Type type, int windowX, int windowY);
  glm::vec2 ToGameView(int windowX, int windowY) const;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<WorldRenderer> world_;
  int drawSystem_ = 0;
  RenderTarget target_;
  bool pressed_ = false;
  glm::ivec2 lastMouse_{0};
};

}  // namespace engine
