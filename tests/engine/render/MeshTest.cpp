/*
 * Checks that a mesh appended with a transform and a tint ends up moved, coloured and still
 * closed.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Primitives.h"
#include "support/MeshChecks.h"

using namespace engine;
using namespace mesh_checks;

TEST(MeshTest, AppendMovesTintsAndKeepsMirroredPartsFacingOut) {
  Mesh knife;
  // Scaling comes first, then the move. The negative scale reverses the winding, so Append must
  // turn the triangles round to keep them facing out.
  glm::mat4 mirrored = glm::scale(glm::translate(glm::mat4(1.0f), {0, 2, 0}), {-1, 1, 1});
  knife.Append(Primitives::Box(), mirrored, {1, 0, 0, 1});
  EXPECT_EQ(knife.triangleCount(), 12);
  EXPECT_EQ(knife.vertices().front().color, glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(knife.bounds().center, glm::vec3(0, 2, 0));
  EXPECT_TRUE(IsClosedAndConsistent(knife));
  ExpectOutwardFaces(knife, [](const glm::vec3&) { return glm::vec3(0, 2, 0); });
}
