#pragma once
#include <functional>

#include <glm/vec4.hpp>

namespace engine {

// The drawable the passes render into: the window's pixel size and the letterboxed 9:16 game view in it.
struct RenderTarget {
  int width = 0;
  int height = 0;
  glm::ivec4 viewport{0};  // x, y, width, height in pixels, origin bottom left
};

// Drawing passes run by the renderer in rising order each frame: the 3D world (order 0), then the
// interface (order 100), then overlays such as the advert stand-in (order 200). Only a window or offscreen
// run has a graphics context; headless runs register passes but never run them.
class RenderPasses {
 public:
  using Pass = std::function<void(const RenderTarget&)>;
  static int Add(int order, Pass pass);
  static void Remove(int id);
  static void RunAll(const RenderTarget& target);
  static bool HasGraphics();
  static void SetHasGraphics(bool hasGraphics);
};

}  // namespace engine
