/*
 * Box arithmetic on a centre and half sizes, which lets both tests compare distances between
 * centres on all three axes at once.
 */
#include "engine/core/Bounds.h"

namespace engine {

Bounds Bounds::FromMinMax(const glm::vec3& min, const glm::vec3& max) {
  return {(min + max) * 0.5f, (max - min) * 0.5f};
}

bool Bounds::Contains(const glm::vec3& point) const {
  return glm::all(glm::lessThanEqual(glm::abs(point - center), extents));
}

// Boxes overlap when on each axis the centres are no further apart than the half sizes together: 3
// apart with 1 and 2 still touches.
bool Bounds::Intersects(const Bounds& other) const {
  return glm::all(glm::lessThanEqual(glm::abs(other.center - center), extents + other.extents));
}

}  // namespace engine
