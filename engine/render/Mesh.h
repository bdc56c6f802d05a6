#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Bounds.h"

namespace engine {

class MeshBuffer;

struct Vertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec4 color{1.0f};
};

// A triangle list on the CPU: every three vertices are one triangle, wound clockwise as seen from the
// side its normal points to (the left-handed world's front faces). Each triangle carries its own face
// normal, which is what makes the low-poly look flat-shaded. The GPU copy is made on first draw and
// refreshed whenever the vertices change.
class Mesh {
 public:
  Mesh();
  explicit Mesh(std::vector<Vertex> vertices);
  ~Mesh();
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh& other);

  const std::vector<Vertex>& vertices() const { return vertices_; }
  int triangleCount() const { return int(vertices_.size() / 3); }
  Bounds bounds() const;  // kept until the vertices change

  // Adds one triangle with its face normal taken from the winding.
  void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                   const glm::vec4& color = glm::vec4(1.0f));
  // Adds another mesh moved by transform and tinted by color: how a knife is put together from a blade,
  // a guard and a handle into one draw.
  void Append(const Mesh& other, const glm::mat4& transform = glm::mat4(1.0f),
              const glm::vec4& color = glm::vec4(1.0f));
  void Clear();

  // Bumped on every change so the GPU copy knows when to refresh.
  uint64_t version() const { return version_; }
  MeshBuffer& buffer() const;

 private:
  std::vector<Vertex> vertices_;
  uint64_t version_ = 1;
  mutable std::unique_ptr<MeshBuffer> buffer_;
  mutable Bounds bounds_;
  mutable uint64_t boundsVersion_ = 0;
};

}  // namespace engine
