/*
 * Works out a ball's closest point, bounds and size from one world radius, and builds the Bullet
 * shape from a size handed in.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/Transform.h"

namespace engine {

float SphereCollider::worldRadius() const {
  // The absolute value lets a mirrored axis count: scale (-2, 1, 1) with radius 0.5 gives 1.
  glm::vec3 scale = glm::abs(transform()->lossyScale());
  return radius * glm::max(scale.x, glm::max(scale.y, scale.z));
}

glm::vec3 SphereCollider::ClosestPoint(const glm::vec3& point) const {
  glm::vec3 c = worldCenter();
  glm::vec3 offset = point - c;
  float distance = glm::length(offset);
  float r = worldRadius();
  // With a radius of 0 or more, the centre itself returns before the division by distance.
  return distance <= r ? point : c + offset * (r / distance);
}

Bounds SphereCollider::bounds() const { return {worldCenter(), glm::vec3(worldRadius())}; }

Collider::ShapeSize SphereCollider::worldSize() const { return {worldRadius(), 0.0f, 0.0f, 0.0f}; }

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const ShapeSize& size) const {
  return std::make_unique<btSphereShape>(size.x);
}

}  // namespace engine
