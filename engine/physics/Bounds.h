#pragma once
#include <glm/glm.hpp>

namespace engine {

// An axis-aligned box in world space, as colliders report their extent.
struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};  // half the size on each axis

  static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max);

  glm::vec3 size() const { return extents * 2.0f; }
  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }
  // Points on the faces count as inside; so do boxes that only touch.
  bool Contains(const glm::vec3& point) const;
  bool Intersects(const Bounds& other) const;
};

}  // namespace engine
