/*
 * Turns a triangle list into distinct vertices and indices, using a map from a vertex's bits to
 * its place in the output.
 */
#include "engine/render/MeshIndex.h"

#include <cstring>
#include <unordered_map>

namespace engine {
namespace {

// Corners are merged only when every bit of them is equal: nothing is moved or recoloured.
struct SameBits {
  bool operator()(const Vertex& a, const Vertex& b) const { return std::memcmp(&a, &b, sizeof(Vertex)) == 0; }
};

// Hashes the same bits that SameBits compares, so equal keys always hash alike.
struct BitsHash {
  size_t operator()(const Vertex& v) const {
    uint32_t words[sizeof(Vertex) / sizeof(uint32_t)];
    std::memcpy(words, &v, sizeof(words));
    uint64_t hash = 1469598103934665603ull;
    for (uint32_t word : words) hash = (hash ^ word) * 1099511628211ull;
    return size_t(hash);
  }
};

static_assert(sizeof(Vertex) % sizeof(uint32_t) == 0, "a vertex is whole floats");

}  // namespace

void MeshIndex::Build(const std::vector<Vertex>& triangles) {
  vertices.clear();
  indices.clear();
  indices.reserve(triangles.size());
  std::unordered_map<Vertex, uint32_t, BitsHash, SameBits> seen;
  seen.reserve(triangles.size());
  for (const Vertex& corner : triangles) {
    // The candidate index is used only for a new corner. Triangles A B C and A C D give vertices A
    // B C D and indices 0 1 2 0 2 3.
    auto [it, added] = seen.try_emplace(corner, uint32_t(vertices.size()));
    if (added) vertices.push_back(corner);
    indices.push_back(it->second);
  }
}

}  // namespace engine
