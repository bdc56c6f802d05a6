#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

// Putting low-poly pieces together into one mesh, so that a whole prop (or a whole arena's still scenery)
// is a single draw: each piece is placed by a position, turn (degrees) and scale, and painted one colour.
class MeshKit {
 public:
  static glm::mat4 At(const glm::vec3& position, const glm::vec3& eulerDegrees = glm::vec3(0.0f),
                      const glm::vec3& scale = glm::vec3(1.0f));
  static void Add(engine::Mesh& into, const engine::Mesh& piece, const glm::vec4& colour, const glm::vec3& position,
                  const glm::vec3& eulerDegrees = glm::vec3(0.0f), const glm::vec3& scale = glm::vec3(1.0f));
  static std::shared_ptr<engine::Mesh> Share(engine::Mesh mesh);
};
