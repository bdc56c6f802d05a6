#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A rod with round ends around `center`: `height` end to end (the caps included), `radius` thick, lying
// along the object's local axis `direction` (0 x, 1 y, 2 z). The scale along that axis scales the height,
// the larger of the other two the radius.
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;

  glm::vec3 ClosestPoint(const glm::vec3& point) const override;
  Bounds bounds() const override;
  ShapeSize worldSize() const override;
  std::unique_ptr<btCollisionShape> CreateShape(const ShapeSize& size) const override;

 private:
  struct Segment {
    glm::vec3 a, b;
    float radius;
  };
  // The line between the centres of the two caps, and the radius around it, in world space.
  Segment worldSegment() const;
};

}  // namespace engine
