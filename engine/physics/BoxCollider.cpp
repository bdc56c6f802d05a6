#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/core/Transform.h"

namespace engine {
namespace {

constexpr float kDefaultMargin = 0.04f;  // Bullet's own
constexpr float kMinMargin = 1e-4f;

}  // namespace

glm::vec3 BoxCollider::ClosestPoint(const glm::vec3& point) const {
  // In the object's own space the box is axis-aligned, so clamping there is exact even when scaled.
  glm::vec3 local = transform()->InverseTransformPoint(point) - center;
  glm::vec3 half = size * 0.5f;
  return transform()->TransformPoint(center + glm::clamp(local, -half, half));
}

Bounds BoxCollider::bounds() const {
  glm::mat3 axes = glm::mat3_cast(transform()->rotation());
  glm::vec3 half = glm::abs(size * transform()->lossyScale()) * 0.5f;
  glm::vec3 extents{0.0f};
  for (int axis = 0; axis < 3; ++axis) extents += glm::abs(axes[axis]) * half[axis];
  return {worldCenter(), extents};
}

Collider::ShapeSize BoxCollider::worldSize() const { return {glm::abs(size * transform()->lossyScale()) * 0.5f, 0.0f}; }

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const ShapeSize& half) const {
  auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
  // Bullet rounds a box's edges by its margin; a thin blade needs a thinner margin to keep its shape.
  float thinnest = std::min({half.x, half.y, half.z});
  box->setMargin(std::clamp(thinnest * 0.5f, kMinMargin, kDefaultMargin));
  return box;
}

}  // namespace engine
