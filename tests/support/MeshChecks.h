#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <tuple>

#include "engine/render/Mesh.h"

// Checks of a mesh's shape: closed, wound one way, facing outwards.
namespace mesh_checks {

using engine::Mesh;

using Key = std::tuple<long, long, long>;

inline Key Quantise(const glm::vec3& p) {
  return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

// Every edge of a closed surface with one consistent winding is walked once each way.
inline bool IsClosedAndConsistent(const Mesh& mesh) {
  std::map<std::pair<Key, Key>, int> edges;
  const auto& v = mesh.vertices();
  for (size_t t = 0; t + 2 < v.size(); t += 3)
    for (int e = 0; e < 3; ++e) ++edges[{Quantise(v[t + e].position), Quantise(v[t + (e + 1) % 3].position)}];
  for (const auto& [edge, count] : edges) {
    auto reverse = edges.find({edge.second, edge.first});
    if (count != 1 || reverse == edges.end() || reverse->second != 1) return false;
  }
  return true;
}

// Positive, and equal to the volume, when the normals of a closed mesh point outwards.
inline float SignedVolume(const Mesh& mesh) {
  const auto& v = mesh.vertices();
  float volume = 0.0f;
  for (size_t t = 0; t + 2 < v.size(); t += 3)
    volume += glm::dot(v[t].position, glm::cross(v[t + 1].position, v[t + 2].position)) / 6.0f;
  return volume;
}

// Every face's normal agrees with its winding and points away from the given inside point.
inline void ExpectOutwardFaces(const Mesh& mesh, const std::function<glm::vec3(const glm::vec3&)>& insideNear) {
  const auto& v = mesh.vertices();
  for (size_t t = 0; t + 2 < v.size(); t += 3) {
    glm::vec3 winding =
        glm::normalize(glm::cross(v[t + 1].position - v[t].position, v[t + 2].position - v[t].position));
    glm::vec3 centre = (v[t].position + v[t + 1].position + v[t + 2].position) / 3.0f;
    ASSERT_NEAR(glm::dot(winding, v[t].normal), 1.0f, 1e-4f) << "triangle " << t / 3;
    ASSERT_GT(glm::dot(v[t].normal, centre - insideNear(centre)), 0.0f) << "triangle " << t / 3;
  }
}

inline glm::vec3 AroundOrigin(const glm::vec3&) { return glm::vec3(0.0f); }

}  // namespace mesh_checks
