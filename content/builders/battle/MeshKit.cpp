/*
 * Places, colours and merges small meshes into one, then hands the result over as a shared
 * pointer.
 */
#include "content/builders/battle/MeshKit.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"

glm::mat4 MeshKit::At(const glm::vec3& position, const glm::vec3& eulerDegrees, const glm::vec3& scale) {
  // A vertex is scaled first, then turned, then moved, so scale runs along the piece's own axes
  // and position stays unscaled.
  glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
  m *= glm::mat4_cast(engine::Transform::Euler(eulerDegrees));
  return glm::scale(m, scale);
}

void MeshKit::Add(engine::Mesh& into, const engine::Mesh& piece, const glm::vec4& colour, const glm::vec3& position,
                  const glm::vec3& eulerDegrees, const glm::vec3& scale) {
  into.Append(piece, At(position, eulerDegrees, scale), colour);
}

std::shared_ptr<engine::Mesh> MeshKit::Share(engine::Mesh mesh) {
  return std::make_shared<engine::Mesh>(std::move(mesh));
}
