#include "content/builders/workshop/KnifeModel.h"

#include <gtest/gtest.h>

#include "content/builders/art/KnifeDesign.h"

namespace {

// What the finest bend the 3D knife drops may cost its silhouette, of the knife's length.
constexpr float kShapeTolerance = 0.005f;
// The whole knife, rim and blade loft included, is drawn in fewer triangles than its finely sampled
// outlines would give (several thousand at the highest levels).
constexpr int kMostTriangles = 2500;
constexpr float kRimReach = 0.028f;  // the rim's width, mitred to twice that at a sharp point

}  // namespace

TEST(KnifeModelTest, EveryLevelKeepsItsShapeInTheTrianglesItsSizeOnScreenNeeds) {
  for (int level : {1, 10, 20, 30}) {
    SCOPED_TRACE(level);
    const art::KnifeDesign design = art::KnifeDesign::ForLevel(level);
    const auto mesh = KnifeModel::Of(level);
    ASSERT_TRUE(mesh);
    EXPECT_LE(mesh->triangleCount(), kMostTriangles);
    const engine::Bounds box = mesh->bounds();
    const float slack = kShapeTolerance * design.Length();
    // The light rim reaches past the design's point and butt by its mitred width.
    const float reach = slack + kRimReach * design.Length();
    EXPECT_NEAR(box.max().y, design.tip, reach);
    EXPECT_NEAR(box.min().y, design.butt, reach);
  }
}
