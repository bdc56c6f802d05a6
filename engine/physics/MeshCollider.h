#pragma once
#include <memory>

#include "engine/physics/Collider.h"

namespace engine {

class Mesh;

// The convex hull of a mesh, turned and scaled with its object: for the odd shapes of a template (a boss's
// body, a rock) that no box or ball fits. Like every collider of the engine it is solid inside, so a point
// within the hull is its own closest point.
class MeshCollider : public Collider {
 public:
  std::shared_ptr<Mesh> sharedMesh;

  glm::vec3 ClosestPoint(const glm::vec3& point) const override;
  Bounds bounds() const override;
  ShapeSize worldSize() const override;
  std::unique_ptr<btCollisionShape> CreateShape(const ShapeSize& size) const override;
};

}  // namespace engine
