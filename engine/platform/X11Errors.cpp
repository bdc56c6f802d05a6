#include "engine/platform/X11Errors.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

// Last: Xlib's macros (None, Bool, Status) must not meet our own names.
#include <X11/Xlib.h>

namespace engine {
namespace {

int OnXError(Display* display, XErrorEvent* event) { return X11Errors::Handle(display, event); }

// Errors about the window or what draws into it mean the window is gone; GLX reports a drawable it lost with
// an extension's code.
bool WindowGone(const XErrorEvent& e) {
  return e.error_code == BadWindow || e.error_code == BadDrawable || e.error_code >= FirstExtensionError;
}

}  // namespace

void X11Errors::Install() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return;
  XSetErrorHandler(&OnXError);
}

int X11Errors::Handle(void*, void* event) {
  const XErrorEvent& e = *static_cast<XErrorEvent*>(event);
  if (!WindowGone(e)) {
    Log::Error("X server error " + std::to_string(e.error_code) + " (request " + std::to_string(e.request_code) +
               "); the game goes on");
    return 0;
  }
  if (!Application::isQuitRequested())
    Log::Error("the window is gone (X server error " + std::to_string(e.error_code) + "): quitting with a save");
  Application::Quit();
  return 0;
}

}  // namespace engine
