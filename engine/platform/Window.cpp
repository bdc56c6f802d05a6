#include "engine/platform/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/X11Errors.h"
#include "engine/render/GraphicsContext.h"
#include "engine/render/Screenshot.h"
#include "engine/render/WorldRenderer.h"

namespace engine {
namespace {

constexpr glm::vec3 kBarColor{0.04f, 0.04f, 0.06f};
constexpr int kGlMajor = 3;
constexpr int kGlMinor = 3;

void AskForContext(int samples) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajor);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinor);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
}

struct Surface {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
};

// The size asked, shrunk evenly to fit the display's usable area. The offscreen driver's display is only a
// made-up mode: pictures drawn there keep the size asked.
glm::ivec2 FitToDisplay(glm::ivec2 size) {
  if (std::string(SDL_GetCurrentVideoDriver()) == "offscreen") return size;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return size;
  float shrink = std::min({1.0f, float(usable.w) / float(size.x), float(usable.h) / float(size.y)});
  return glm::max(glm::ivec2(glm::vec2(size) * shrink),
                  glm::ivec2(WindowSettings::kMinWidth, WindowSettings::kMinHeight));
}

std::vector<WindowSettings::Area> UsableAreas() {
  std::vector<WindowSettings::Area> areas;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(i, &r) == 0) areas.push_back({r.x, r.y, r.w, r.h});
  }
  return areas;
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

// SDL falls back to its offscreen driver where there is no display: that is no display, unless the
// offscreen driver was asked for (tests and screenshots ask with SDL_VIDEODRIVER=offscreen).
bool FellBackToOffscreen() {
  if (std::string(SDL_GetCurrentVideoDriver()) != "offscreen") return false;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return !asked || Lower(asked).find("offscreen") == std::string::npos;
}

// The window and its context with that many samples per pixel; on failure why says what went wrong.
bool MakeSurface(const WindowSettings& s, const std::string& title, int samples, Surface& surface, std::string& why) {
  AskForContext(samples);
  glm::ivec2 size = FitToDisplay({s.width, s.height});
  bool placed = s.IsPlaceOn(UsableAreas());
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (s.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  surface.window = SDL_CreateWindow(title.c_str(), placed ? *s.x : int(SDL_WINDOWPOS_CENTERED),
                                    placed ? *s.y : int(SDL_WINDOWPOS_CENTERED), size.x, size.y, flags);
  if (!surface.window) {
    why = SDL_GetError();
    return false;
  }
  surface.context = SDL_GL_CreateContext(surface.window);
  if (!surface.context) {
    why = "no OpenGL " + std::to_string(kGlMajor) + "." + std::to_string(kGlMinor) + " context: " + SDL_GetError();
    SDL_DestroyWindow(surface.window);
    return false;
  }
  return true;
}

std::unique_ptr<Window> Fail(const std::string& why, std::string* whyNot) {
  if (whyNot)
    *whyNot = why;
  else
    Log::Error("no window: " + why);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return nullptr;
}

}  // namespace

std::unique_ptr<Window> Window::Open(int width, int height, const std::string& title) {
  WindowSettings settings;
  settings.width = width;
  settings.height = height;
  return Open(settings, title);
}

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, const std::string& title, std::string* whyNot) {
  if (Application::isHeadless()) {
    Log::Error("no window in a headless run");
    return nullptr;
  }
  // The first click into an unfocused window is a press like any other.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail(SDL_GetError(), whyNot);
  if (FellBackToOffscreen()) return Fail("no display", whyNot);
  // Where multisampling is not on offer, plain edges.
  Surface surface;
  std::string why;
  if (!MakeSurface(settings, title, settings.samples, surface, why) &&
      (settings.samples <= 1 || !MakeSurface(settings, title, 0, surface, why)))
    return Fail(why, whyNot);
  SDL_SetWindowMinimumSize(surface.window, WindowSettings::kMinWidth, WindowSettings::kMinHeight);
  SDL_GL_SetSwapInterval(1);  // where the display offers it
  X11Errors::Install();       // a window destroyed from outside is a quit, not the end of the process
  Log::Info(std::string("window on ") + SDL_GetCurrentVideoDriver() + ", " +
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return std::unique_ptr<Window>(new Window(surface.window, surface.context, settings));
}

Window::Window(SDL_Window* window, void* context, const WindowSettings& settings)
    : window_(window), context_(context), settings_(settings) {
  GraphicsContext::Begin();
  world_ = std::make_unique<WorldRenderer>(kBarColor);
  RememberPlace();
  UpdateSize();
  drawSystem_ = Engine::AddSystem(EnginePhase::Render, [this] { Draw(); });
}

Window::~Window() {
  Engine::RemoveSystem(drawSystem_);
  world_.reset();
  GraphicsContext::End();
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::offscreen() const { return std::string(SDL_GetCurrentVideoDriver()) == "offscreen"; }

void Window::UpdateSize() {
  SDL_GL_GetDrawableSize(window_, &target_.width, &target_.height);
  target_.viewport = Letterbox::Fit(target_.width, target_.height);
  if (target_.viewport.z > 0 && target_.viewport.w > 0) Screen::SetSize(target_.viewport.z, target_.viewport.w);
}

// The window size and place while it is a window (not fullscreen, not maximised), to open so next time.
void Window::RememberPlace() {
  if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
  int x = 0, y = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  SDL_GetWindowSize(window_, &settings_.width, &settings_.height);
  settings_.x = x;
  settings_.y = y;
}

void Window::SetFullscreen(bool fullscreen) {
  if (fullscreen == settings_.fullscreen) return;
  if (fullscreen) RememberPlace();
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Error(std::string("cannot switch fullscreen: ") + SDL_GetError());
    return;
  }
  settings_.fullscreen = fullscreen;
  if (!fullscreen) {
    // Back to the window as it was, whatever the display did with it meanwhile.
    SDL_SetWindowSize(window_, settings_.width, settings_.height);
    if (settings_.x && settings_.y) SDL_SetWindowPosition(window_, *settings_.x, *settings_.y);
  }
  UpdateSize();
}

// Only the bars: the 3D pass paints the game view itself, so a full clear here would be paid twice.
void Window::ClearBars() {
  const glm::ivec4& v = target_.viewport;
  const glm::ivec4 bars[] = {{0, 0, v.x, target_.height},
                             {v.x + v.z, 0, target_.width - v.x - v.z, target_.height},
                             {v.x, 0, v.z, v.y},
                             {v.x, v.y + v.w, v.z, target_.height - v.y - v.w}};
  glClearColor(kBarColor.r, kBarColor.g, kBarColor.b, 1.0f);
  glEnable(GL_SCISSOR_TEST);
  for (const glm::ivec4& bar : bars) {
    if (bar.z <= 0 || bar.w <= 0) continue;
    glScissor(bar.x, bar.y, bar.z, bar.w);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glDisable(GL_SCISSOR_TEST);
}

void Window::Draw() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, target_.width, target_.height);
  ClearBars();
  RenderPasses::RunAll(target_);
  Screenshot::EndFrame(target_);
}

void Window::Present() {
  SDL_GL_SwapWindow(window_);
  glFlush();
}

bool Window::CaptureNow(const std::string& path) {
  Draw();
  bool written = Screenshot::Capture(path);
  Present();
  return written;
}

void Window::PressKey(KeyCode key) {
  static const std::map<KeyCode, SDL_Keycode> kKeys{{KeyCode::Escape, SDLK_ESCAPE},    {KeyCode::Space, SDLK_SPACE},
                                                    {KeyCode::Return, SDLK_RETURN},    {KeyCode::LeftArrow, SDLK_LEFT},
                                                    {KeyCode::RightArrow, SDLK_RIGHT}, {KeyCode::F11, SDLK_F11}};
  SDL_Event event{};
  event.key.windowID = SDL_GetWindowID(window_);
  event.key.keysym.sym = kKeys.at(key);
  for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&event);
  }
}

void Window::PollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
}

glm::vec2 Window::ToGameView(int windowX, int windowY) const {
  // Window points to drawable pixels: they differ on high-density displays.
  int pointsW = 1, pointsH = 1;
  SDL_GetWindowSize(window_, &pointsW, &pointsH);
  glm::vec2 pixel{float(windowX) * float(target_.width) / float(std::max(pointsW, 1)),
                  float(windowY) * float(target_.height) / float(std::max(pointsH, 1))};
  return Letterbox::ToGameView(pixel, target_.height, target_.viewport);
}

void Window::QueuePointer(PointerEvent::Type kind, int windowX, int windowY) {
  lastMouse_ = {windowX, windowY};
  glm::vec2 p = ToGameView(windowX, windowY);
  glm::vec2 size{target_.viewport.z, target_.viewport.w};
  bool inside = p.x >= 0.0f && p.y >= 0.0f && p.x < size.x && p.y < size.y;
  if (kind == PointerEvent::Type::Down) {
    if (!inside) return;  // a press on the bars is not a touch of the game
    pressed_ = true;
  } else if (!pressed_) {
    return;  // only a held finger moves or lifts
  }
  if (kind == PointerEvent::Type::Up) pressed_ = false;
  Input::QueuePointer({kind, glm::clamp(p, glm::vec2(0.0f), size - 1.0f)});
}

// A notch of the wheel moves a list by about one row of the game view; wheel up shows what is above.
void Window::QueueScroll(int notchesX, int notchesY) {
  constexpr float kNotchShare = 0.06f;  // of the game view's height
  const float notch = kNotchShare * target_.viewport.w;
  PointerEvent scroll{PointerEvent::Type::Scroll, ToGameView(lastMouse_.x, lastMouse_.y)};
  scroll.scrollDelta = {float(notchesX) * notch, -float(notchesY) * notch};
  Input::QueuePointer(scroll);
}

void Window::HandleKey(const SDL_Event& event) {
  SDL_Keycode key = event.key.keysym.sym;
  bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
  if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) {
    SetFullscreen(!settings_.fullscreen);
    return;
  }
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) Input::QueueKeyDown(KeyCode::Escape);
  if (key == SDLK_SPACE) Input::QueueKeyDown(KeyCode::Space);
  if (key == SDLK_RETURN) Input::QueueKeyDown(KeyCode::Return);
  if (key == SDLK_LEFT) Input::QueueKeyDown(KeyCode::LeftArrow);
  if (key == SDLK_RIGHT) Input::QueueKeyDown(KeyCode::RightArrow);
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: Application::RequestQuit(); break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT)
        QueuePointer(PointerEvent::Type::Down, event.button.x, event.button.y);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) QueuePointer(PointerEvent::Type::Up, event.button.x, event.button.y);
      break;
    case SDL_MOUSEMOTION: QueuePointer(PointerEvent::Type::Move, event.motion.x, event.motion.y); break;
    case SDL_MOUSEWHEEL: {
      const int flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
      QueueScroll(event.wheel.x * flip, event.wheel.y * flip);
      break;
    }
    case SDL_KEYDOWN:
      if (!event.key.repeat) HandleKey(event);
      break;
    case SDL_KEYUP:
      if (event.key.keysym.sym == SDLK_LEFT) Input::QueueKeyUp(KeyCode::LeftArrow);
      if (event.key.keysym.sym == SDLK_RIGHT) Input::QueueKeyUp(KeyCode::RightArrow);
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          UpdateSize();
          RememberPlace();
          break;
        case SDL_WINDOWEVENT_MOVED: RememberPlace(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // A finger cannot stay down in a window that lost focus.
          if (pressed_) QueuePointer(PointerEvent::Type::Up, lastMouse_.x, lastMouse_.y);
          Application::SendFocus(false);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SendFocus(true); break;
      }
      break;
  }
}

}  // namespace engine
