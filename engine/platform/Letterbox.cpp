#include "engine/platform/Letterbox.h"

namespace engine {

glm::ivec4 Letterbox::Fit(int windowWidth, int windowHeight) {
  if (windowWidth <= 0 || windowHeight <= 0) return glm::ivec4(0);
  // Wider than 9:16: full height, bars left and right; otherwise full width, bars above and below.
  if (long(windowWidth) * kAspectHeight > long(windowHeight) * kAspectWidth) {
    int width = windowHeight * kAspectWidth / kAspectHeight;
    return {(windowWidth - width) / 2, 0, width, windowHeight};
  }
  int height = windowWidth * kAspectHeight / kAspectWidth;
  return {0, (windowHeight - height) / 2, windowWidth, height};
}

glm::vec2 Letterbox::ToGameView(const glm::vec2& windowPixel, int windowHeight, const glm::ivec4& view) {
  return {windowPixel.x - float(view.x), float(windowHeight) - windowPixel.y - float(view.y)};
}

}  // namespace engine
