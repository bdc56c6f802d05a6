#pragma once
#include <iterator>

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned box: colliders report their extent with it, meshes and renderers their size.
struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};  // half the size on each axis

  static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max);
  // The smallest box that holds every one of the points; an empty box at the origin for none.
  template <class Points>
  static Bounds Around(const Points& points);

  glm::vec3 size() const { return extents * 2.0f; }
  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }
  // Points on the faces count as inside; so do boxes that only touch.
  bool Contains(const glm::vec3& point) const;
  bool Intersects(const Bounds& other) const;
};

template <class Points>
Bounds Bounds::Around(const Points& points) {
  auto it = std::begin(points);
  if (it == std::end(points)) return {};
  glm::vec3 lo = *it, hi = *it;
  for (; it != std::end(points); ++it) {
    lo = glm::min(lo, glm::vec3(*it));
    hi = glm::max(hi, glm::vec3(*it));
  }
  return FromMinMax(lo, hi);
}

}  // namespace engine
