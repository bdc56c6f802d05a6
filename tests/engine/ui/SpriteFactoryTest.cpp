/*
 * Reads pixels of generated sprites to check their shape, shading and caching. Row 0 is the top of
 * the picture. Sprites are cached by their parameters, so an equal request returns the same
 * object.
 */
#include "engine/ui/SpriteFactory.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(SpriteFactoryTest, RoundedRectHasSoftCornersBorderAndGradient) {
  // Empties the cache so that the count at the end covers this test alone.
  SpriteFactory::Clear();
  const glm::vec4 top(1, 0, 0, 1), bottom(0, 0, 1, 1), border(0, 1, 0, 1);
  auto sprite = SpriteFactory::RoundedRect(100, 60, 20, top, bottom, border, 4);
  ASSERT_TRUE(sprite && sprite->texture);
  const Texture& t = *sprite->texture;
  EXPECT_EQ(sprite->nativeSize(), glm::vec2(100, 60));
  EXPECT_EQ(t.PixelAt(0, 0).a, 0.0f) << "the corner is cut round";
  EXPECT_GT(t.PixelAt(50, 1).g, 0.9f) << "the border runs along the edge";
  // Both rows lie past the 4 px border and equally far from their edges: 8 from the top, 59 - 51 =
  // 8 from the bottom.
  glm::vec4 high = t.PixelAt(50, 8), low = t.PixelAt(50, 51);
  EXPECT_GT(high.r, high.b) << "reddish near the top";
  EXPECT_GT(low.b, low.r) << "bluish near the bottom";
  EXPECT_EQ(sprite->border, glm::vec4(25)) << "sliced images keep the corners and border";
  EXPECT_EQ(SpriteFactory::RoundedRect(100, 60, 20, top, bottom, border, 4), sprite) << "made once per parameters";
  EXPECT_NE(SpriteFactory::Panel(100, 60), sprite);
  EXPECT_EQ(SpriteFactory::cachedCount(), 2u);
}

TEST(SpriteFactoryTest, ButtonShowsItsEdgeBelowTheFace) {
  auto sprite = SpriteFactory::Button(300, 120, UiStyle::kPrimary);
  const Texture& t = *sprite->texture;
  glm::vec4 faceMiddle = t.PixelAt(150, 60), bottomEdge = t.PixelAt(150, 116);
  EXPECT_NEAR(bottomEdge.r, UiStyle::kPrimary.edge.r, 0.02f);
  EXPECT_NEAR(bottomEdge.g, UiStyle::kPrimary.edge.g, 0.02f);
  EXPECT_GT(faceMiddle.g, bottomEdge.g) << "the face is lighter than its edge";
}

}  // namespace
