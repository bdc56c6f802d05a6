#pragma once
#include <algorithm>

#include <glm/vec2.hpp>

namespace engine {

// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
  glm::vec2 min{0.0f};
  glm::vec2 size{0.0f};

  static Rect FromCorners(glm::vec2 lo, glm::vec2 hi) { return {lo, hi - lo}; }
  glm::vec2 max() const { return min + size; }
  glm::vec2 center() const { return min + size * 0.5f; }
  bool Contains(glm::vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
  }
  // The part both rectangles cover (empty, with zero size, when they do not meet).
  Rect Intersect(const Rect& other) const {
    glm::vec2 lo = glm::max(min, other.min);
    glm::vec2 hi = glm::max(lo, glm::min(max(), other.max()));
    return FromCorners(lo, hi);
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
