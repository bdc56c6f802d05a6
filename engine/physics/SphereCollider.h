#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A ball of `radius` around `center`; its object's largest scale axis scales the radius.
class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  glm::vec3 ClosestPoint(const glm::vec3& point) const override;
  Bounds bounds() const override;
  ShapeSize worldSize() const override;
  std::unique_ptr<btCollisionShape> CreateShape(const ShapeSize& size) const override;

 private:
  float worldRadius() const;
};

}  // namespace engine
