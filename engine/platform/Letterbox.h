#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

// The game is portrait 9:16 in any window: the game view is the largest 9:16 rectangle centred in the
// window, with bars on the two sides left over.
class Letterbox {
 public:
  static constexpr int kAspectWidth = 9;
  static constexpr int kAspectHeight = 16;

  // x, y, width, height in pixels, origin bottom left.
  static glm::ivec4 Fit(int windowWidth, int windowHeight);
  // A point of the window in pixels (origin top left, as the platform reports it) in game-view pixels
  // (origin bottom left); outside the view on the bars.
  static glm::vec2 ToGameView(const glm::vec2& windowPixel, int windowHeight, const glm::ivec4& view);
};

}  // namespace engine
