/*
 * Computes a capsule's world-space geometry. worldSize is the common base: worldSegment builds on
 * it for ClosestPoint and bounds, and CreateShape unpacks the same values for Bullet.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/core/Transform.h"

namespace engine {
namespace {

int ClampAxis(int direction) { return std::clamp(direction, 0, 2); }

}  // namespace

Collider::ShapeSize CapsuleCollider::worldSize() const {
  int axis = ClampAxis(direction);
  glm::vec3 scale = glm::abs(transform()->lossyScale());
  // The two other axes, wrapping round: for axis 1 these are 2 and 0.
  float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  float r = radius * across;
  // The height never drops below the two caps.
  float h = std::max(height * scale[axis], 2.0f * r);
  // Radius, full height, axis; worldSegment and CreateShape rely on this order.
  return {r, h, float(axis), 0.0f};
}

CapsuleCollider::Segment CapsuleCollider::worldSegment() const {
  ShapeSize size = worldSize();
  glm::vec3 localAxis{0.0f};
  localAxis[int(size.z)] = 1.0f;
  // Radius 0.5 and height 2 put the cap centres 0.5 either side of the centre.
  glm::vec3 half = transform()->rotation() * localAxis * (size.y * 0.5f - size.x);
  glm::vec3 c = worldCenter();
  return {c - half, c + half, size.x};
}

glm::vec3 CapsuleCollider::ClosestPoint(const glm::vec3& point) const {
  Segment s = worldSegment();
  glm::vec3 ab = s.b - s.a;
  float lengthSquared = glm::dot(ab, ab);
  // When the height is just the two caps, the segment has no length and the division must be
  // avoided.
  float t = lengthSquared > 0.0f ? std::clamp(glm::dot(point - s.a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
  glm::vec3 onAxis = s.a + ab * t;
  glm::vec3 offset = point - onAxis;
  float distance = glm::length(offset);
  // The inside case also covers a point on the axis, where distance is 0.
  return distance <= s.radius ? point : onAxis + offset * (s.radius / distance);
}

Bounds CapsuleCollider::bounds() const {
  Segment s = worldSegment();
  return Bounds::FromMinMax(glm::min(s.a, s.b) - s.radius, glm::max(s.a, s.b) + s.radius);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const ShapeSize& size) const {
  float r = size.x;
  // Height 2 with radius 0.5 leaves 1.
  float straight = size.y - 2.0f * r;  // Bullet's height leaves out the caps
  switch (int(size.z)) {
    case 0: return std::make_unique<btCapsuleShapeX>(r, straight);
    case 2: return std::make_unique<btCapsuleShapeZ>(r, straight);
    default: return std::make_unique<btCapsuleShape>(r, straight);
  }
}

}  // namespace engine
