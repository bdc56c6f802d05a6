#pragma once
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Input.h"
#include "engine/platform/WindowSettings.h"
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
// the game view (the 3D pass is its own), then queued screenshots. One window at a time. F11 or Alt+Enter
// switches between the window and fullscreen (the game stays 9:16 between bars). It opens no larger than
// the display's usable area, so the whole game view is always on the screen.
class Window {
 public:
  static constexpr int kDefaultWidth = WindowSettings::kDefaultWidth;
  static constexpr int kDefaultHeight = WindowSettings::kDefaultHeight;

  // Null, with one log line, when there is no display (SDL's offscreen driver counts as none unless
  // SDL_VIDEODRIVER asked for it) or no OpenGL 3.3 (or the run is headless); the caller may then go on
  // headless. With whyNot the reason goes there instead of the log, for the caller's own line.
  static std::unique_ptr<Window> Open(int width = kDefaultWidth, int height = kDefaultHeight,
                                      const std::string& title = "");
  static std::unique_ptr<Window> Open(const WindowSettings& settings, const std::string& title = "",
                                      std::string* whyNot = nullptr);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Hands what happened to the engine, to be seen at the next frame's input step: mouse presses, moves
  // and releases as pointer events in game-view pixels (origin bottom left), Escape as the back key,
  // focus changes and the close button as the application's focus and quit. Call before each frame.
  void PollEvents();
  // Puts a press and release of the key on the display's queue, so the next PollEvents hands it on exactly
  // as a key of the keyboard (the scripted driver's keys).
  void PressKey(KeyCode key);
  // Shows the frame drawn during Engine::Frame and hands it to the driver to finish, so frames never
  // pile up unfinished (the offscreen driver would hold on to every one).
  void Present();
  void SetFullscreen(bool fullscreen);
  bool fullscreen() const { return settings_.fullscreen; }
  // The size and place of the window (as a window, also while fullscreen), to open it so next time.
  const WindowSettings& settings() const { return settings_; }
  // Draws the current state again without advancing the game and writes it as a PNG at once.
  bool CaptureNow(const std::string& path);

  // Drawn with no display (SDL_VIDEODRIVER=offscreen): its place is nobody's to keep.
  bool offscreen() const;

  // The drawable's size and the game view in it.
  const RenderTarget& target() const { return target_; }

 private:
  Window(SDL_Window* window, void* context, const WindowSettings& settings);
  void Draw();
  void ClearBars();
  void UpdateSize();
  void RememberPlace();
  void HandleKey(const SDL_Event& event);
  void Handle(const SDL_Event& event);
  void QueuePointer(PointerEvent::Type type, int windowX, int windowY);
  // Notches of the wheel as the player turned it (up and right positive).
  void QueueScroll(int notchesX, int notchesY);
  glm::vec2 ToGameView(int windowX, int windowY) const;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<WorldRenderer> world_;
  int drawSystem_ = 0;
  RenderTarget target_;
  WindowSettings settings_;
  bool pressed_ = false;
  glm::ivec2 lastMouse_{0};
};

}  // namespace engine
