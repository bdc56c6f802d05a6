#pragma once

namespace engine {

// What an error of the X server means to the game. Xlib's own handler ends the process on any error, and
// one comes as soon as the window is destroyed from outside (a window manager's kill, xkill): the record
// since the last save would be lost. Ours logs the error once and, when it is about the window or its
// drawing, asks for a quit, which saves as every quit does; the frames until then draw nothing.
class X11Errors {
 public:
  // Installs the handler when the video driver is X11; nothing otherwise.
  static void Install();
  // The handler, for Xlib (and tests): returns 0, so Xlib goes on.
  static int Handle(void* display, void* event);
};

}  // namespace engine
