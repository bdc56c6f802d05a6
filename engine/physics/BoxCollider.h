#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around `center`, turned and scaled with its object.
class BoxCollider : public Collider {
 public:
  glm::vec3 size{1.0f};

  glm::vec3 ClosestPoint(const glm::vec3& point) const override;
  Bounds bounds() const override;
  ShapeSize worldSize() const override;
  std::unique_ptr<btCollisionShape> CreateShape(const ShapeSize& size) const override;
};

}  // namespace engine
