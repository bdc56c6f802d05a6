#pragma once
#include <cstdint>

namespace engine {

// The life of the graphics context. GPU objects remember the context they were made in: one made in a
// context that has since gone is neither drawn nor deleted, only made again.
class GraphicsContext {
 public:
  // The window calls these right after making its context current and right before destroying it.
  static void Begin();
  static void End();
  // Which context is current; 0 when there is none.
  static uint64_t current();
};

}  // namespace engine
