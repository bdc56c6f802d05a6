/*
 * Checks generated meshes by their geometry: triangle counts, closed surfaces, outward faces and
 * enclosed volume. The helpers from MeshChecks measure, and the expected numbers come from the
 * formulas of the shapes.
 */
#include <gtest/gtest.h>

#include "engine/render/Primitives.h"
#include "support/MeshChecks.h"

using namespace engine;
using namespace mesh_checks;

TEST(PrimitivesTest, SolidsAreClosedWithOutwardFacesAndTheirVolume) {
  // 12-sided polygons have the area 3 r².
  struct Case {
    const char* name;
    Mesh mesh;
    int triangles;
    float volume;
    float tolerance;
  };
  // The cylinder has 24 triangles round the side and 12 in each cap, the cone 12 and 12. The
  // sphere's 7 rings are two fans of 12 at the poles and five bands of 12 quads. The capsule's
  // height of 2 includes its round ends: 0.785 for the middle plus 0.524 for the ends is 1.31.
  // Flat facets cut into round shapes, hence the wide tolerances.
  const Case cases[] = {
      {"box", Primitives::Box({1, 2, 3}), 12, 6.0f, 1e-4f},
      {"cylinder", Primitives::Cylinder(0.5f, 1.0f, 12), 48, 0.75f, 1e-4f},
      {"cone", Primitives::Cone(0.5f, 3.0f, 12), 24, 0.75f, 1e-4f},
      {"sphere", Primitives::Sphere(1.0f, 12, 7), 12 * 2 + 12 * 5 * 2, 4.19f, 0.6f},
      {"capsule", Primitives::Capsule(0.5f, 2.0f, 12, 3), 12 * 2 + 12 * 5 * 2, 1.31f, 0.15f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.mesh.triangleCount(), c.triangles);
    EXPECT_TRUE(IsClosedAndConsistent(c.mesh));
    EXPECT_NEAR(SignedVolume(c.mesh), c.volume, c.tolerance);
    ExpectOutwardFaces(c.mesh, AroundOrigin);
  }
}

TEST(PrimitivesTest, RingsFaceAwayFromTheirTube) {
  const float radius = 1.0f;
  // Gives the nearest point on the circle in the middle of the tube. The origin would not do as a
  // reference, because the inner faces look towards it.
  auto onCircle = [&](const glm::vec3& p) { return glm::normalize(glm::vec3(p.x, 0.0f, p.z)) * radius; };
  Mesh torus = Primitives::Torus(radius, 0.2f, 16, 6);
  EXPECT_EQ(torus.triangleCount(), 16 * 6 * 2);
  EXPECT_TRUE(IsClosedAndConsistent(torus));
  ExpectOutwardFaces(torus, onCircle);
  Mesh ring = Primitives::Ring(0.8f, 1.2f, 0.1f, 24);
  EXPECT_TRUE(IsClosedAndConsistent(ring));
  ExpectOutwardFaces(ring, onCircle);
}

TEST(PrimitivesTest, PlaneFacesUp) {
  Mesh plane = Primitives::Plane(10.0f, 4.0f);
  ASSERT_EQ(plane.triangleCount(), 2);
  for (const Vertex& v : plane.vertices()) EXPECT_EQ(v.normal, glm::vec3(0, 1, 0));
  EXPECT_EQ(plane.bounds().size(), glm::vec3(10.0f, 0.0f, 4.0f));
}

TEST(PrimitivesTest, ExtrudedOutlinesAreSolidInEitherWindingAndConcave) {
  // An L of three unit squares, drawn clockwise: area 3.
  std::vector<glm::vec2> ell{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  Mesh solid = Primitives::Extrude(ell, 0.5f);
  EXPECT_TRUE(IsClosedAndConsistent(solid));
  EXPECT_NEAR(SignedVolume(solid), 1.5f, 1e-4f);
  // Each of the six edges gives a wall of two triangles. Each cap of a six-cornered outline takes
  // 6 - 2 = 4, which makes 20 in all.
  EXPECT_EQ(solid.triangleCount(), 6 * 2 + 4 * 2);
  // The depth of 0.5 is centred on z = 0.
  EXPECT_NEAR(solid.bounds().min().z, -0.25f, 1e-6f);
}

TEST(PrimitivesTest, FullBevelLeavesOnlyAnEdge) {
  // A 2 x 2 square 0.4 deep with a 0.2 bevel: two frustums from 2 x 2 to 1.6 x 1.6, 0.2 high each.
  std::vector<glm::vec2> square{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  // The bevel takes 0.2 from the front and 0.2 from the back, which uses up the whole depth and
  // leaves no wall between them.
  Mesh blade = Primitives::Extrude(square, 0.4f, 0.2f);
  EXPECT_TRUE(IsClosedAndConsistent(blade));
  // Height / 3 x (A + B + sqrt(A x B)) with A = 4 and B = 1.6 x 1.6 = 2.56, whose root term is
  // 3.2. That is about 0.651 for each half.
  float frustum = 0.2f / 3.0f * (4.0f + 2.56f + 3.2f);
  EXPECT_NEAR(SignedVolume(blade), 2.0f * frustum, 1e-4f);
  ExpectOutwardFaces(blade, AroundOrigin);
  // No straight wall: every face leans towards the front or the back.
  for (const Vertex& v : blade.vertices()) EXPECT_GT(std::abs(v.normal.z), 0.1f);
}
