#pragma once
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// Queries of the physics world. They see every enabled collider, triggers included, as the scene is placed
// right now; a layer mask has bit n set for objects on layer n.
class Physics {
 public:
  static constexpr int kAllLayers = ~0;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  static inline glm::vec3 gravity{0.0f, -9.81f, 0.0f};

  // The nearest collider the ray meets within maxDistance; a ray that starts inside a shape does not hit
  // that shape.
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                      RaycastHit& hit);
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kInfinity,
                      int layerMask = kAllLayers);
  // Every collider the ray meets, nearest first.
  static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance = kInfinity, int layerMask = kAllLayers);
  // Every collider that touches or lies inside the sphere, in the order they were enabled.
  static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, int layerMask = kAllLayers);
};

}  // namespace engine
