/*
 * Checks that the colours of SkyMaterial can be reached by property name as well as by field, and
 * that the gradient passes through all three. An unknown name must be logged and leave the colours
 * as they were.
 */
#include <gtest/gtest.h>

#include "engine/render/SkyMaterial.h"
#include "support/EngineFixture.h"

using namespace engine;

using SkyMaterialTest = EngineFixture;

TEST_F(SkyMaterialTest, ColoursAreSetAndReadByPropertyName) {
  SkyMaterial sky;
  const glm::vec4 top{0.0f, 0.3529f, 0.4745f, 1.0f}, middle{1.0f, 0.7764f, 0.9215f, 1.0f},
      bottom{1.0f, 0.4666f, 0.6549f, 1.0f};
  sky.SetColor("_TopColor", top);
  sky.SetColor("_MiddleColor", middle);
  sky.SetColor("_BottomColor", bottom);
  EXPECT_EQ(sky.GetColor("_TopColor"), top);
  EXPECT_EQ(sky.GetColor("_MiddleColor"), middle);
  EXPECT_EQ(sky.GetColor("_BottomColor"), bottom);
  EXPECT_EQ(sky.topColor, top);
  // Straight up, the horizon and straight down.
  EXPECT_EQ(sky.ColorAt(1.0f), top);
  // The ends and the middle must give the set colours exactly, so no tolerance is allowed.
  EXPECT_EQ(sky.ColorAt(0.0f), middle);
  EXPECT_EQ(sky.ColorAt(-1.0f), bottom);
}

TEST_F(SkyMaterialTest, UnknownPropertyIsLoggedAndChangesNothing) {
  SkyMaterial sky;
  // Keeps the untouched defaults for the comparison after the refused write.
  SkyMaterial before = sky;
  EXPECT_FALSE(sky.HasProperty("_Tint"));
  sky.SetColor("_Tint", glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_TRUE(LoggedContaining("_Tint"));
  EXPECT_EQ(sky.topColor, before.topColor);
  EXPECT_EQ(sky.middleColor, before.middleColor);
  EXPECT_EQ(sky.bottomColor, before.bottomColor);
}
