#include "content/builders/art/Affine.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace art {

Affine Affine::Translate(glm::vec2 by) { return {glm::mat2(1.0f), by}; }

Affine Affine::Scale(float s) { return {glm::mat2(s), glm::vec2(0.0f)}; }

Affine Affine::Scale(glm::vec2 s) { return {glm::mat2(s.x, 0.0f, 0.0f, s.y), glm::vec2(0.0f)}; }

Affine Affine::Rotate(float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  return {glm::mat2(c, s, -s, c), glm::vec2(0.0f)};
}

Affine Affine::DesignToPixels(glm::vec2 centre, float pixelsPerUnit, glm::vec2 up) {
  const glm::vec2 u = glm::normalize(up);
  // The design's +x is a quarter turn clockwise from its +y as seen on screen; in y-down pixels that
  // turn is (x, y) -> (-y, x).
  const glm::vec2 right(-u.y, u.x);
  return {glm::mat2(right * pixelsPerUnit, u * pixelsPerUnit), centre};
}

Affine Affine::operator*(const Affine& inner) const { return {linear * inner.linear, linear * inner.offset + offset}; }

float Affine::Scale() const { return std::sqrt(std::abs(linear[0][0] * linear[1][1] - linear[0][1] * linear[1][0])); }

}  // namespace art
