#pragma once
#include <glm/glm.hpp>

namespace engine {

class Collider;

// Where a ray met a collider.
struct RaycastHit {
  Collider* collider = nullptr;
  glm::vec3 point{0.0f};   // world space
  glm::vec3 normal{0.0f};  // of the surface at the point
  float distance = 0.0f;   // from the ray's origin
};

}  // namespace engine
