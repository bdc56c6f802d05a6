/*
 * Builds triangle lists and keeps what is derived from them in step. Changes to the vertices raise
 * version_, which bounds() compares with the version it last measured, and MeshBuffer with the one
 * it last uploaded. A new method that changes vertices_ must raise it too, or old bounds and an
 * old GPU copy stay in use.
 */
#include "engine/render/Mesh.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/render/MeshBuffer.h"

namespace engine {

Mesh::Mesh() = default;
Mesh::Mesh(std::vector<Vertex> vertices) : vertices_(std::move(vertices)) {}
// Defined here because the unique_ptr needs the complete MeshBuffer type to delete it.
Mesh::~Mesh() = default;
// Only the vertices are copied; the new mesh makes its own GPU buffer and measures its own bounds.
Mesh::Mesh(const Mesh& other) : vertices_(other.vertices_) {}

Mesh& Mesh::operator=(const Mesh& other) {
  if (this != &other) {
    vertices_ = other.vertices_;
    ++version_;
  }
  return *this;
}

Bounds Mesh::bounds() const {
  if (boundsVersion_ == version_) return bounds_;
  if (vertices_.empty()) {
    bounds_ = {};
  } else {
    glm::vec3 lo = vertices_.front().position, hi = lo;
    for (const Vertex& v : vertices_) {
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
  }
  boundsVersion_ = version_;
  return bounds_;
}

void Mesh::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec4& color) {
  // For a = (0,0,0), b = (0,1,0), c = (1,0,0) this gives (0,0,-1), facing a viewer who sees them
  // clockwise. Its length is the two edge lengths times the sine of their angle, so the test below
  // judges thinness whatever the triangle's size.
  glm::vec3 n = glm::cross(b - a, c - a);
  float len = glm::length(n);
  // A sliver (a pole's corners rounded apart) has no direction worth drawing.
  if (len <= 1e-5f * glm::length(b - a) * glm::length(c - a) || len == 0.0f) return;
  n /= len;
  vertices_.push_back({a, n, color});
  vertices_.push_back({b, n, color});
  vertices_.push_back({c, n, color});
  ++version_;
}

void Mesh::Append(const Mesh& other, const glm::mat4& transform, const glm::vec4& color) {
  // The inverse transpose keeps normals at right angles to their faces under uneven scaling.
  glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(transform));
  bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
  // Marks where the added triangles begin, so that only those have their winding turned.
  size_t start = vertices_.size();
  for (const Vertex& v : other.vertices_)
    vertices_.push_back(
        {glm::vec3(transform * glm::vec4(v.position, 1.0f)), glm::normalize(normalMatrix * v.normal), v.color * color});
  // A mirroring transform turns the winding over; swap two corners so the front stays the front.
  if (mirrored)
    for (size_t i = start; i + 2 < vertices_.size(); i += 3) std::swap(vertices_[i + 1], vertices_[i + 2]);
  ++version_;
}

void Mesh::Clear() {
  vertices_.clear();
  ++version_;
}

MeshBuffer& Mesh::buffer() const {
  if (!buffer_) buffer_ = std::make_unique<MeshBuffer>();
  return *buffer_;
}

}  // namespace engine
