#include "engine/platform/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/platform/Letterbox.h"
#include "engine/render/GraphicsContext.h"
#include "engine/render/Screenshot.h"
#include "engine/render/WorldRenderer.h"

namespace engine {
namespace {

constexpr glm::vec3 kBarColor{0.04f, 0.04f, 0.06f};
constexpr int kGlMajor = 3;
constexpr int kGlMinor = 3;
constexpr int kSmoothEdgeSamples = 4;  // multisampling keeps the low-poly edges clean

void AskForContext(int samples) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajor);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinor);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

struct Surface {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
};

// The window and its context with that many samples per pixel; on failure why says what went wrong.
bool MakeSurface(int width, int height, const std::string& title, int samples, Surface& surface, std::string& why) {
  AskForContext(samples);
  surface.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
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

std::unique_ptr<Window> Fail(const std::string& why) {
  Log::Error("no window: " + why);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return nullptr;
}

}  // namespace

std::unique_ptr<Window> Window::Open(int width, int height, const std::string& title) {
  if (Application::isHeadless()) {
    Log::Error("no window in a headless run");
    return nullptr;
  }
  // The first click into an unfocused window is a press like any other.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail(SDL_GetError());
  // Where multisampling is not on offer, plain edges.
  Surface surface;
  std::string why;
  if (!MakeSurface(width, height, title, kSmoothEdgeSamples, surface, why) && !MakeSurface(width, height, title, 0, surface, why))
    return Fail(why);
  SDL_GL_SetSwapInterval(1);  // where the display offers it
  Log::Info(std::string("window on ") + SDL_GetCurrentVideoDriver() + ", " +
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return std::unique_ptr<Window>(new Window(surface.window, surface.context));
}

Window::Window(SDL_Window* window, void* context) : window_(window), context_(context) {
  GraphicsContext::Begin();
  world_ = std::make_unique<WorldRenderer>();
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

void Window::UpdateSize() {
  SDL_GL_GetDrawableSize(window_, &target_.width, &target_.height);
  target_.viewport = Letterbox::Fit(target_.width, target_.height);
  if (target_.viewport.z > 0 && target_.viewport.w > 0) Screen::SetSize(target_.viewport.z, target_.viewport.w);
}

void Window::Draw() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, target_.width, target_.height);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(kBarColor.r, kBarColor.g, kBarColor.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  RenderPasses::RunAll(target_);
  Screenshot::EndFrame(target_);
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

bool Window::CaptureNow(const std::string& path) {
  Draw();
  bool written = Screenshot::Capture(path);
  Present();
  return written;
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

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      Application::RequestQuit();
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) QueuePointer(PointerEvent::Type::Down, event.button.x, event.button.y);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) QueuePointer(PointerEvent::Type::Up, event.button.x, event.button.y);
      break;
    case SDL_MOUSEMOTION:
      QueuePointer(PointerEvent::Type::Move, event.motion.x, event.motion.y);
      break;
    case SDL_KEYDOWN:
      if (event.key.repeat) break;
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) Input::QueueKeyDown(KeyCode::Escape);
      if (event.key.keysym.sym == SDLK_SPACE) Input::QueueKeyDown(KeyCode::Space);
      if (event.key.keysym.sym == SDLK_RETURN) Input::QueueKeyDown(KeyCode::Return);
      if (event.key.keysym.sym == SDLK_LEFT) Input::QueueKeyDown(KeyCode::LeftArrow);
      if (event.key.keysym.sym == SDLK_RIGHT) Input::QueueKeyDown(KeyCode::RightArrow);
      break;
    case SDL_KEYUP:
      if (event.key.keysym.sym == SDLK_LEFT) Input::QueueKeyUp(KeyCode::LeftArrow);
      if (event.key.keysym.sym == SDLK_RIGHT) Input::QueueKeyUp(KeyCode::RightArrow);
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          UpdateSize();
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // A finger cannot stay down in a window that lost focus.
          if (pressed_) QueuePointer(PointerEvent::Type::Up, lastMouse_.x, lastMouse_.y);
          Application::SendFocus(false);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          Application::SendFocus(true);
          break;
      }
      break;
  }
}

}  // namespace engine
