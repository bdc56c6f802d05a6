/*
 * Checks that MeshIndex turns a plain list of triangle corners into shared vertices and one index
 * per corner. Corners merge only when position, normal and colour agree, and following the indices
 * must give the original corners in their original order.
 */
#include "engine/render/MeshIndex.h"

#include <gtest/gtest.h>

#include "engine/render/Primitives.h"

using namespace engine;

namespace {

struct Case {
  const char* name;
  Mesh mesh;
  size_t distinct;  // corners a flat-shaded solid has: each face's own
};

}  // namespace

TEST(MeshIndexTest, SharesTheCornersOfEachFaceAndDrawsTheSameTriangles) {
  const Case cases[] = {
      {"box", Primitives::Box({1.0f, 2.0f, 3.0f}), 24},  // six quads of four corners
      {"one triangle",
       [] {
         Mesh m;
         m.AddTriangle({0, 0, 0}, {0, 1, 0}, {1, 0, 0});
         return m;
       }(),
       3},
  };
  for (const Case& c : cases) {
    MeshIndex index;
    index.Build(c.mesh.vertices());
    EXPECT_EQ(index.vertices.size(), c.distinct) << c.name;
    // A box is 12 triangles: its 36 corners share 24 vertices but keep 36 indices. A mismatch has
    // to stop the test, since the loop reads both lists with the same i.
    ASSERT_EQ(index.indices.size(), c.mesh.vertices().size()) << c.name;
    for (size_t i = 0; i < index.indices.size(); ++i) {
      const Vertex& drawn = index.vertices[index.indices[i]];
      const Vertex& wanted = c.mesh.vertices()[i];
      EXPECT_EQ(drawn.position, wanted.position) << c.name << " corner " << i;
      EXPECT_EQ(drawn.normal, wanted.normal) << c.name << " corner " << i;
      EXPECT_EQ(drawn.color, wanted.color) << c.name << " corner " << i;
    }
  }
}

TEST(MeshIndexTest, KeepsCornersApartThatDifferInColourOrNormal) {
  Mesh mesh;
  mesh.AddTriangle({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 0, 0, 1});
  mesh.AddTriangle({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 1, 0, 1});  // same place, another colour
  mesh.AddTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 0, 0, 1});  // same place, facing the other way
  MeshIndex index;
  index.Build(mesh.vertices());
  EXPECT_EQ(index.vertices.size(), 9u);
  // Building again from nothing must clear the nine vertices of the first build.
  index.Build({});
  EXPECT_TRUE(index.vertices.empty());
  EXPECT_TRUE(index.indices.empty());
}
