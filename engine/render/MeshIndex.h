#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

// A triangle list as the GPU draws it cheapest: each distinct corner once, and the triangles as indices
// into them. On a flat-shaded mesh the corners a face's triangles share (a quad's diagonal, a cap's centre)
// are the same vertex, so the vertex stage runs a half to a third as often.
struct MeshIndex {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  // Rebuilds from a triangle list; the containers keep their memory for the next build.
  void Build(const std::vector<Vertex>& triangles);
};

}  // namespace engine
