#include "engine/physics/MeshCollider.h"

#include <limits>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

// The point of triangle abc nearest to p (the regions of the triangle's vertices, edges and face in turn).
glm::vec3 ClosestOnTriangle(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
  glm::vec3 ab = b - a, ac = c - a, ap = p - a;
  float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
  if (d1 <= 0.0f && d2 <= 0.0f) return a;
  glm::vec3 bp = p - b;
  float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
  if (d3 >= 0.0f && d4 <= d3) return b;
  float vc = d1 * d4 - d3 * d2;
  if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
  glm::vec3 cp = p - c;
  float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
  if (d6 >= 0.0f && d5 <= d6) return c;
  float vb = d5 * d2 - d1 * d6;
  if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
  float va = d3 * d6 - d5 * d4;
  if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  float denom = 1.0f / (va + vb + vc);
  return a + ab * (vb * denom) + ac * (vc * denom);
}

}  // namespace

// Worked in the object's own space, where the mesh is as authored; inside means behind every face.
glm::vec3 MeshCollider::ClosestPoint(const glm::vec3& point) const {
  if (!sharedMesh || sharedMesh->triangleCount() == 0) return transform()->TransformPoint(center);
  glm::vec3 local = transform()->InverseTransformPoint(point) - center;
  const std::vector<Vertex>& v = sharedMesh->vertices();
  bool inside = true;
  glm::vec3 best{0.0f};
  float bestDistance = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i + 2 < v.size(); i += 3) {
    const glm::vec3 &a = v[i].position, &b = v[i + 1].position, &c = v[i + 2].position;
    if (glm::dot(local - a, v[i].normal) > 0.0f) inside = false;
    glm::vec3 onFace = ClosestOnTriangle(local, a, b, c);
    // Compared in world units, so a scaled object still picks the nearest face.
    float distance = glm::distance(transform()->TransformPoint(onFace + center), point);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = onFace;
    }
  }
  return inside ? point : transform()->TransformPoint(best + center);
}

Bounds MeshCollider::bounds() const {
  std::vector<glm::vec3> corners;
  if (sharedMesh)
    for (const Vertex& vertex : sharedMesh->vertices())
      corners.push_back(transform()->TransformPoint(vertex.position + center));
  if (corners.empty()) return {worldCenter(), glm::vec3(0.0f)};
  return Bounds::Around(corners);
}

Collider::ShapeSize MeshCollider::worldSize() const {
  // The hull is rebuilt when the scale or the mesh changes; the vertex count stands for the mesh.
  return {glm::abs(transform()->lossyScale()), sharedMesh ? float(sharedMesh->vertices().size()) : 0.0f};
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const ShapeSize& size) const {
  auto hull = std::make_unique<btConvexHullShape>();
  if (sharedMesh)
    for (const Vertex& vertex : sharedMesh->vertices()) {
      glm::vec3 p = (vertex.position + center) * glm::vec3(size);
      hull->addPoint(btVector3(p.x, p.y, p.z), false);
    }
  hull->recalcLocalAabb();
  return hull;
}

}  // namespace engine
